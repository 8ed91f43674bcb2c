import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Hyperbel from './Hyperbel.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Hyperbel));

test('start at t = 0,9; the slider moves both views and the readout; clean teardown', () => {
  open();
  expect(w.views).toHaveLength(2);
  expect(w.lines()[0]).toBe('t = 0,9: cosh t = 1,4331, sinh t = 1,0265, tanh t = 0,7163');
  expect(w.texts).toContain('(cosh t; sinh t)');
  w.setInput('input[type=range]', 0);
  expect(w.lines()[1]).toBe(
    'cosh²t − sinh²t = 1 − 0 = 1: Der Punkt liegt auf der Hyperbel x² − y² = 1.',
  );
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
