import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Kurvenintegral from './Kurvenintegral.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Kurvenintegral));
const out = () => w.lines('div.readout.out');

test('start: the unit circle in (y², 2xy), the radius row shown, M the only handle', () => {
  open();
  expect(out()).toEqual(['∫ f · ds = 0', 'rot f = 2y − 2y = 0 → Gradientenfeld, wegunabhängig']);
  expect(w.q('.rrow').hidden).toBe(false);
  expect(w.texts).not.toContain('A');
  // A at (−1,5; −1) does not move while the circle is chosen, M does
  w.drag([-1.5, -1], [-1, -1]);
  w.click('button[data-v="line"]');
  expect(out()[1]).toBe('Potential φ = x y²: φ(B) − φ(A) = 1,5 − (−1,5) = 3');
});

test('"Strecke A → B": A and B labelled and dragged, the radius row hidden', () => {
  open().click('button[data-v="line"]');
  expect(w.q('.rrow').hidden).toBe(true);
  expect(w.texts).toEqual(expect.arrayContaining(['A', 'B']));
  expect(out()[0]).toBe('∫ f · ds = 3');
  w.drag([1.5, 1], [2, 1]);
  expect(out().slice(0, 2)).toEqual([
    '∫ f · ds = 3,5',
    'Potential φ = x y²: φ(B) − φ(A) = 2 − (−1,5) = 3,5',
  ]);
});

test('the vortex field: 2π around the origin, 0 once M is dragged off, undefined on a pole', () => {
  open().enter('select', '3');
  expect(out()[0]).toBe('∫ f · ds = 6,2832');
  w.setInput('.rrow input', 0.5);
  expect(w.q('.rv').textContent).toBe('r = 0,5');
  w.drag([0, 0], [1, 0.5]);
  expect(out()).toEqual([
    '∫ f · ds = 0',
    'rot f = 0 (außer im Ursprung, dort nicht definiert)',
    'Der Kreis umläuft den Ursprung nicht: 0.',
  ]);
  w.click('button[data-v="line"]');
  expect(out()[0]).toBe('∫ f · ds = nicht definiert (der Weg trifft eine Polstelle von f)');
});
