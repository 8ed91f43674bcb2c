import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Uneigentlich from './Uneigentlich.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Uneigentlich));

test('start: p = 2 up to b = 16; the bound to the end; teardown', () => {
  open();
  expect(w.lines()).toEqual(['∫₁^b dx/x^p = 0,9369', 'konvergent: ∫₁^∞ = 1/(p − 1) = 1']);
  w.setInput('input.t', 1);
  expect([w.q('.tv').textContent, w.lines()[0]]).toEqual(['b = 1000', '∫₁^b dx/x^p = 0,999']);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('a change of mode puts the bound back to its start; p = 1 is the border', () => {
  open().setInput('input.t', 0.9);
  w.click('button[data-v="pol"]');
  expect([w.q<HTMLInputElement>('input.t').value, w.q('.tv').textContent]).toEqual([
    '0.4',
    'ε = 0,025',
  ]);
  w.setInput('input.p', 1);
  expect(w.q('.pv').textContent).toBe('p = 1');
  expect(w.lines()).toEqual([
    '∫_ε^1 dx/x^p = 3,68414',
    'divergent: Die Fläche am Pol ist unendlich.',
    'p = 1 ist genau die Grenze: ∫ dx/x = ln x, und ln wächst ohne Schranke.',
  ]);
});
