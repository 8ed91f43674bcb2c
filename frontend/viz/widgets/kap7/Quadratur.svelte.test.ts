import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Quadratur from './Quadratur.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Quadratur));
const cells = (row: number) =>
  [...w.q('.qtab').querySelectorAll('tr')[row].children].map((c) => c.textContent);

test('start: sin on [0, π] with N = 2, the error table, and N = 4; teardown', () => {
  open();
  expect(w.lines()).toEqual([
    'exakt ≈ 2 \u00a0 Trapez (N = 2): 1,57079633 \u00a0 Simpson (N = 2): 2,00455975',
  ]);
  expect(cells(0)).toEqual(['N', '1', '2', '4', '8', '16']);
  expect(cells(1)[0]).toBe('Fehler Trapez');
  w.setInput('input[type=range]', 4);
  expect(w.q('.nv').textContent).toBe('N = 4');
  expect(w.lines()[0]).toContain('Trapez (N = 4): 1,8961189 ');
  w.click('button[data-v="simpson"]');
  expect(w.q('button[data-v="simpson"]').classList.contains('on')).toBe(true);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('x³ on [0, 2]: Simpson is exact with one arc, the trapezoid gives 8', () => {
  open().enter('select.pre', '2');
  w.setInput('input[type=range]', 1);
  expect(w.lines()[0]).toBe('exakt ≈ 4 \u00a0 Trapez (N = 1): 8 \u00a0 Simpson (N = 1): 4');
});

test('b ≤ a: the warning, an empty table and an empty canvas, until the interval is back', () => {
  open();
  w.clearTexts();
  w.enter('input.b', '0');
  expect(w.readout()).toBe('<p><span class="pill warn">Bitte a &lt; b wählen.</span></p>');
  expect(w.q('.qtab').innerHTML).toBe('');
  expect(w.texts).toEqual([]);
  w.enter('input.b', '1');
  expect(w.lines()[0]).toMatch(/^exakt ≈ 0,45969769 /);
  expect(cells(2)[0]).toBe('Fehler Simpson');
});
