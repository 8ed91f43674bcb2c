import { beforeEach, expect, test } from 'vitest';
import { bindFormulaInput, bindFormulaInputs } from './formula-binding';

let root: HTMLDivElement;
beforeEach(() => {
  root = document.createElement('div');
  root.innerHTML = `<input class="fx" value="x^2"><select class="pre"><option value="">–</option><option value="sin(x)">sin(x)</option></select>
    <input class="f1" value="x + y"><input class="f2" value="x - y"><span class="ferr"></span>`;
});
const q = <T extends Element>(s: string) => root.querySelector(s) as T;
const type = (input: HTMLInputElement, text: string) => {
  input.value = text;
  input.dispatchEvent(new Event('input'));
};

test('an invalid text keeps the last valid function and shows the message until corrected', () => {
  const input = q<HTMLInputElement>('.fx');
  const err = q<HTMLSpanElement>('.ferr');
  let changes = 0;
  const b = bindFormulaInput(input, q('.pre'), err, () => changes++);
  expect(b.f(3)).toBe(9);
  type(input, 'sinx');
  expect([b.f(3), err.textContent, input.getAttribute('aria-invalid'), changes]).toEqual([
    9,
    'Nach sin fehlt eine Klammer',
    'true',
    1,
  ]);
  type(input, '2x');
  expect([b.f(3), err.textContent, input.hasAttribute('aria-invalid'), changes]).toEqual([
    6,
    '',
    false,
    2,
  ]);
  b.set('x+');
  expect([b.f(3), err.textContent]).toEqual([6, 'Formel endet unerwartet']);
});

test('a preset replaces the text; the empty choice only recompiles', () => {
  const input = q<HTMLInputElement>('.fx');
  const pre = q<HTMLSelectElement>('.pre');
  const b = bindFormulaInput(input, pre, q('.ferr'), () => {});
  pre.value = 'sin(x)';
  pre.dispatchEvent(new Event('change'));
  expect([input.value, b.f(1)]).toEqual(['sin(x)', Math.sin(1)]);
  pre.value = '';
  pre.dispatchEvent(new Event('change'));
  expect(input.value).toBe('sin(x)');
});

test('a group stops at its first failing field and keeps it and the later ones', () => {
  const f1 = q<HTMLInputElement>('.f1');
  const f2 = q<HTMLInputElement>('.f2');
  const err = q<HTMLSpanElement>('.ferr');
  const g = bindFormulaInputs([f1, f2], err, () => {}, ['x', 'y']);
  g.set(['x +', 'x y']);
  expect([g.fs[0](2, 3), g.fs[1](2, 3), err.textContent]).toEqual([
    5,
    -1,
    'Formel endet unerwartet',
  ]);
  expect([f1.getAttribute('aria-invalid'), f2.hasAttribute('aria-invalid')]).toEqual([
    'true',
    false,
  ]);
  type(f1, 'x');
  expect([g.fs[0](2, 3), g.fs[1](2, 3), err.textContent]).toEqual([2, 6, '']);
  type(f2, 'q');
  expect([g.fs[0](2, 3), g.fs[1](2, 3), err.textContent, f2.getAttribute('aria-invalid')]).toEqual([
    2,
    6,
    'Unbekannter Name „q“',
    'true',
  ]);
});

test('a group with a variable list per field: y is unknown where only x is given', () => {
  const f1 = q<HTMLInputElement>('.f1');
  const f2 = q<HTMLInputElement>('.f2');
  f1.value = 'x^2';
  const g = bindFormulaInputs([f1, f2], q('.ferr'), () => {}, [['x'], ['x', 'y']]);
  expect([g.fs[0](3), g.fs[1](2, 3)]).toEqual([9, -1]);
  g.set(['x y', 'x y']);
  expect([g.fs[0](3), q('.ferr').textContent]).toEqual([9, 'Unbekannter Name „y“']);
});
