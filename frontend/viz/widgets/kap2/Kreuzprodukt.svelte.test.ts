import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import type { Space3D } from '$lib/viz';
import Kreuzprodukt from './Kreuzprodukt.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Kreuzprodukt));
const fields = (key: string) =>
  [...w.root.querySelectorAll<HTMLInputElement>(`input.${key}`)].map((el) => el.value);

test('start: x × y = (0; 0; 4) with area 4; the parallelepiped adds volume 8', () => {
  open();
  expect(w.lines()).toEqual([
    'x × y = 0·0 − 0·20·1 − 2·02·2 − 0·1 = 004',
    'Fläche Parallelogramm = ‖x × y‖ = 4',
    'Probe: x · (x×y) = 0, \u00a0 y · (x×y) = 0 steht senkrecht',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['x×y', 'x', 'y', 'x₁', 'x₂', 'x₃']));
  expect(w.texts).not.toContain('z');
  w.setInput('input.spat', true);
  expect(w.lines().slice(3)).toEqual([
    'Spatprodukt (x × y) · z = 0·0,5 + 0·0,5 + 4·2 = 8',
    'Volumen V = |8| = 8 x, y, z linear unabhängig',
  ]);
  expect(w.texts).toContain('z');
});

test('"x ↔ y tauschen" swaps the typed texts and turns x × y around', () => {
  open().enter('input.x:nth-of-type(1)', '2,5');
  w.click('button.swap');
  expect([fields('x'), fields('y')]).toEqual([
    ['1', '2', '0'],
    ['2,5', '0', '0'],
  ]);
  expect(w.lines()[0]).toMatch(/= 00−5$/);
});

test('y typed as a multiple of x: the parallel pill; an unreadable field counts as 0', () => {
  open();
  const y = w.root.querySelectorAll<HTMLInputElement>('input.y');
  for (const [i, text] of ['4', '', 'abc'].entries()) {
    y[i].value = text;
    y[i].dispatchEvent(new Event('input', { bubbles: true }));
  }
  expect(w.lines().at(-1)).toBe('x × y = 0: x und y sind parallel (oder einer ist 0)');
  w.setInput('input.par', false);
  w.setInput('input.cr', false);
  w.clearTexts();
  w.setInput('input.spat', true);
  expect(w.texts).not.toContain('x×y');
  expect(w.lines().at(-1)).toBe('Volumen V = |0| = 0 komplanar: x, y, z linear abhängig');
});

test('a drag turns the view: the picture moves, the readout stays, the tilt stops at ±1,45', () => {
  open();
  const before = w.readout();
  const at = (name: string) => w.drawn.filter((t) => t.text === name).at(-1);
  const x1 = at('x₁');
  w.turn(80, 30);
  expect(at('x₁')).not.toEqual(x1);
  expect(w.readout()).toBe(before);
  const view = w.views[0] as Space3D;
  w.turn(0, 1000);
  expect(view.pitch).toBe(1.45);
  w.turn(0, -5000);
  expect(view.pitch).toBe(-1.45);
});
