import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Tangentialebene from './Tangentialebene.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Tangentialebene));

test('start: the plane of the example at (1; 0,5); the sliders move the point; teardown', () => {
  open();
  expect(w.lines()[1]).toBe('t(x, y) = 0,75 + 1,25(x − 1) + 0,5(y − 0,5)');
  expect(w.texts).toEqual(expect.arrayContaining(['n', 'x₁', 'x₂', 'x₃']));
  w.setInput('input.x0', -0.5);
  expect([w.q('.xv').textContent, w.lines()[0]]).toEqual([
    '−0,5',
    'Berührpunkt (−0,5; 0,5; 0), f_x = −0,25, f_y = −0,25',
  ]);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('x² + y² at the origin: a level plane; turning the view changes no result', () => {
  open().enter('select.pre', 'x^2 + y^2');
  w.setInput('input.x0', 0);
  w.setInput('input.y0', 0);
  expect(w.lines()[2]).toMatch(/^= 0x \+ 0y \+ 0, \u00a0 Normalenvektor .* = \(0; 0; −1\)/);
  const before = w.readout();
  const [yaw] = [(w.views[0] as unknown as { yaw: number }).yaw];
  w.turn(60, 0);
  expect((w.views[0] as unknown as { yaw: number }).yaw).toBeCloseTo(yaw - 0.6, 12);
  expect(w.readout()).toBe(before);
});
