import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Gradient from './Gradient.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Gradient));

test('start: x² + 2xy at (1, 1) towards 315°; the arrows are named; teardown', () => {
  open();
  expect(w.lines()[2]).toBe(
    'v = (0,707; −0,707): ∂ᵥf = ∇f · v = 1,4142 \u00a0 (Winkel zu ∇f: 71,6°)',
  );
  expect(w.texts).toEqual(expect.arrayContaining(['∇f', 'v']));
  w.setInput('input[type=range]', 27);
  expect([w.q('.av').textContent, w.lines()[2]]).toEqual([
    '27°',
    'v = (0,891; 0,454): ∂ᵥf = ∇f · v = 4,472 \u00a0 (Winkel zu ∇f: 0,4°)',
  ]);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('x² + y² with the point dragged into the origin: ∇f = 0, v runs along the level line', () => {
  open().enter('select.pre', 'x^2 + y^2');
  w.drag([1, 1], [0, 0]);
  expect(w.lines()).toEqual([
    'Punkt (0; 0): f = 0',
    'f_x = 0, f_y = 0, \u00a0 ∇f = (0; 0), |∇f| = 0',
    'v = (0,707; −0,707): ∂ᵥf = ∇f · v = 0 \u00a0 (Winkel zu ∇f: 0°)',
    'v steht senkrecht auf ∇f: Du läufst entlang der Höhenlinie.',
  ]);
});

test('the point snaps to quarter units', () => {
  open().drag([1, 1], [0.62, -1.1]);
  expect(w.lines()[0]).toMatch(/^Punkt \(0,5; −1\): f = /);
});
