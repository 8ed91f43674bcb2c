import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Schwerpunkt from './Schwerpunkt.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Schwerpunkt));
const out = () => w.lines('div.readout.out');

test('start: the triangle under f = x on [0, 3] with S = (2; 1) marked', () => {
  open();
  expect(out()).toEqual([
    'Fläche A = ∫ f dx = 4,5',
    'xₛ = ∫ x f dx / A = 9 / 4,5 = 2',
    'yₛ = ∫ f² dx / (2A) = 9 / 9 = 1',
  ]);
  expect(w.texts).toContain('S');
});

test('an example writes formula, a and b; b ≤ a says so instead of keeping the old centroid', () => {
  open().enter('select.pre', '3');
  expect([w.q<HTMLInputElement>('input.fx').value, w.q<HTMLInputElement>('input.b').value]).toEqual(
    ['sin(x)', '3.14159265'],
  );
  expect(out()[2]).toBe('yₛ = ∫ f² dx / (2A) = 1,5708 / 4 = 0,3927');
  w.clearTexts();
  w.enter('input.b', '-1');
  expect(out()).toEqual(['Bitte a < b wählen.']);
  expect(w.texts).not.toContain('S');
  w.enter('input.a', '-1');
  w.enter('input.b', '1');
  w.enter('input.fx', 'x');
  expect(out()).toEqual(['Fläche 0: kein Schwerpunkt definiert.']);
});
