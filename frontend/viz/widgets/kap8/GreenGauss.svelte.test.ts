import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import GreenGauss from './GreenGauss.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(GreenGauss));
const out = () => w.lines('div.readout.out');

test('start: Green on the unit square, the radius row hidden until the circle is chosen', () => {
  open();
  expect(out()).toEqual([
    'Green: ∮ f · ds = 2 \u00a0 = \u00a0 ∬ rot f dA = 2',
    'Gauß: ∮ f · eₙ ds = −1 \u00a0 = \u00a0 ∬ div f dA = −1',
    'Hintergrund: rot f (Wirbelstärke), rot = positiv, blau = negativ.',
  ]);
  expect(w.q('.rrow').hidden).toBe(true);
  w.click('button[data-v="div"]');
  expect(out()[2]).toBe('Hintergrund: div f (Quellstärke), rot = positiv, blau = negativ.');
});

test('the vortex on the circle: 2πr², dragged anywhere; the radius changes it', () => {
  open().enter('select', '2');
  w.click('button[data-v="circle"]');
  expect(w.q('.rrow').hidden).toBe(false);
  expect(out()[0]).toBe('Green: ∮ f · ds = 4,0212 \u00a0 = \u00a0 ∬ rot f dA = 4,0212');
  w.drag([0.5, 0.5], [-0.5, 1]);
  expect(out()[0]).toBe('Green: ∮ f · ds = 4,0212 \u00a0 = \u00a0 ∬ rot f dA = 4,0212');
  w.setInput('.rrow input', 1);
  expect(w.q('.rv').textContent).toBe('r = 1');
  expect(out().slice(0, 2)).toEqual([
    'Green: ∮ f · ds = 6,2832 \u00a0 = \u00a0 ∬ rot f dA = 6,2832',
    'Gauß: ∮ f · eₙ ds = 0 \u00a0 = \u00a0 ∬ div f dA = 0',
  ]);
});
