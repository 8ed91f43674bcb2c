import { afterEach, expect, test } from 'vitest';
import type { Plane2D } from '$lib/viz';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Hospital from './Hospital.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Hospital));

test('start: sin x / x, x → 0, shown around (0; 0,5)', () => {
  open();
  expect(w.lines('.out')).toEqual([
    'f(0) = 0, g(0) = 0: Typ „0/0“, unbestimmt.',
    'Ableiten: f′(x) = cos x, g′(x) = 1',
    'x = a + hh = 0,5h = 0,1h = 0,01h = 0,001f/g0,958850,998330,999981f′/g′0,877580,9950,999951',
    'lim sin x / (x) = 1',
  ]);
  const plane = w.views[0] as Plane2D;
  expect([plane.span, plane.cx, plane.cy]).toEqual([10, 0, 0.5]);
});

test('another preset moves the view to its critical point', () => {
  open().enter('select', '3');
  const plane = w.views[0] as Plane2D;
  expect([plane.span, plane.cx, plane.cy]).toEqual([5, 1.5, 1]);
  expect(w.lines('.out')[0]).toBe('f(1) = 0, g(1) = 0: Typ „0/0“, unbestimmt.');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
