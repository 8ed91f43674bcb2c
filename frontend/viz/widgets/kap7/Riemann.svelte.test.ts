import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Riemann from './Riemann.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Riemann));
const value = (selector: string) => w.q<HTMLInputElement>(selector).value;

test('start: x² on [0, 2] with 6 strips; 60 strips squeeze the sums; teardown', () => {
  open();
  expect(w.lines()).toEqual([
    'Untersumme s = 2,03704 \u00a0 ≤ \u00a0 Integral ≈ 2,66667 \u00a0 ≤ \u00a0 Obersumme S = 3,37037',
    'S − s = 1,33333 (rote Streifen), Streifenbreite h = 0,3333',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['x', 'f(x)']));
  w.setInput('input[type=range]', 60);
  expect(w.q('.nv').textContent).toBe('n = 60');
  expect(w.lines()[1]).toBe('S − s = 0,13333 (rote Streifen), Streifenbreite h = 0,0333');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('an example sets formula and interval; b ≤ a leaves only the warning and an empty canvas', () => {
  open().enter('select.pre', '2');
  expect([value('.fn input'), value('input.a'), value('input.b')]).toEqual(['x^3 - 2x', '-1', '2']);
  expect(w.lines()[0]).toContain('Integral ≈ 0,75');
  w.clearTexts();
  w.enter('input.b', '-1');
  expect(w.readout()).toBe('<p><span class="pill warn">Bitte a &lt; b wählen.</span></p>');
  expect(w.texts).toEqual([]);
  w.enter('input.b', '1,5');
  expect(w.lines()[1]).toBe('S − s = 1,49547 (rote Streifen), Streifenbreite h = 0,4167');
});

test('a typo keeps the last formula and says why', () => {
  open().enter('.fn input', 'x^2 +');
  expect(w.q('.ferr').textContent).toBe('Formel endet unerwartet');
  expect(w.lines()[0]).toContain('Integral ≈ 2,66667');
});
