import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Intervalle from './Intervalle.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Intervalle));

test('start: [−2, 3) with x = 1 inside', () => {
  open();
  expect(w.lines()).toEqual(['[−2, 3) = { x ∈ ℝ : −2 ≤ x < 3 }', 'x = 1 ∈ [−2, 3) liegt drin']);
  expect(w.texts).toContain('x');
});

test('x dragged onto the right end lies outside with ")" and inside with "]"', () => {
  open().dragLine(1, 3);
  expect(w.lines()[1]).toBe('x = 3 ∉ [−2, 3) liegt nicht drin');
  w.click('.seg.right button[data-v="c"]');
  expect(w.lines()[1]).toBe('x = 3 ∈ [−2, 3] liegt drin');
});

test('a = b = 1: [1, 1] holds 1, (1, 1] is empty and warns', () => {
  open();
  w.enter('input.a', '1');
  w.enter('input.b', '1');
  w.click('.seg.right button[data-v="c"]');
  expect(w.lines()).toEqual(['[1, 1] = { x ∈ ℝ : 1 ≤ x ≤ 1 }', 'x = 1 ∈ [1, 1] liegt drin']);
  w.click('.seg.left button[data-v="o"]');
  expect(w.lines()).toEqual([
    '(1, 1] = { x ∈ ℝ : 1 < x ≤ 1 }',
    'leeres Intervall: kein x erfüllt beide Bedingungen',
    'x = 1 ∉ (1, 1] liegt nicht drin',
  ]);
});

test('both ends infinite: all of ℝ, every test point inside', () => {
  open();
  w.enter('input.a', '-2.5');
  w.setInput('input.ainf', true);
  w.setInput('input.binf', true);
  expect(w.lines()[0]).toBe('(−∞; ∞) = { x ∈ ℝ : x beliebig }');
  w.dragLine(1, -6);
  expect(w.lines()[1]).toBe('x = −6 ∈ (−∞; ∞) liegt drin');
});

const messages = () => [w.q('p.ferr'), w.q('p.hint')].map((p) => (p.hidden ? '' : p.textContent));

test('a number the widget cannot show keeps the last good end and says so in German', () => {
  open();
  w.enter('input.b', '1e308');
  expect(w.lines()[0]).toBe('[−2, 3) = { x ∈ ℝ : −2 ≤ x < 3 }');
  expect(messages()).toEqual([
    'b = 1e308 liegt nicht zwischen −1000000 und 1000000. Es gilt weiter b = 3.',
    '',
  ]);
  w.enter('input.b', '4');
  expect([w.lines()[0], ...messages()]).toEqual(['[−2, 4) = { x ∈ ℝ : −2 ≤ x < 4 }', '', '']);
});

test('an emptied field is not read as 0', () => {
  open();
  w.enter('input.a', '');
  expect(w.lines()[0]).toBe('[−2, 3) = { x ∈ ℝ : −2 ≤ x < 3 }');
  expect(messages()[0]).toBe('Das Feld a ist leer. Es gilt weiter a = −2.');
});

test('the ends are taken as the readout rounds them, and the widget says so', () => {
  open();
  w.enter('input.a', '0.001');
  w.enter('input.b', '0.3');
  w.dragLine(1, 0);
  expect(w.lines()).toEqual(['[0; 0,3) = { x ∈ ℝ : 0 ≤ x < 0,3 }', 'x = 0 ∈ [0; 0,3) liegt drin']);
  expect(messages()).toEqual(['', 'a = 0,001 wird auf zwei Nachkommastellen gerundet: 0.']);
  w.enter('input.b', '0.001');
  expect(w.lines()[1]).toBe('leeres Intervall: kein x erfüllt beide Bedingungen');
});

test('with a = −∞ the a field and its brackets are disabled, and their messages are not shown', () => {
  open();
  w.enter('input.a', '');
  w.setInput('input.ainf', true);
  const disabled = () =>
    ['input.a', '.seg.left button[data-v="c"]', '.seg.left button[data-v="o"]', 'input.b'].map(
      (sel) => w.q<HTMLInputElement | HTMLButtonElement>(sel).disabled,
    );
  expect(disabled()).toEqual([true, true, true, false]);
  expect(messages()).toEqual(['', '']);
  w.setInput('input.ainf', false);
  expect(disabled()).toEqual([false, false, false, false]);
  expect(messages()[0]).toBe('Das Feld a ist leer. Es gilt weiter a = −2.');
});
