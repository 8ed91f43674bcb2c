import { afterEach, expect, test } from 'vitest';
import type { Plane2D } from '$lib/viz';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Grenzwert from './Grenzwert.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Grenzwert));

test('start: the script example at x₀ = 3 with four approach points, no limit', () => {
  open();
  expect(w.q('.kv').textContent).toBe('4 Folgenglieder');
  expect(w.lines('.out')).toEqual([
    'von links: f(x₄) = 1,4583 → 1,5 \u00a0 von rechts: f(x₄) = 3 → 3',
    'kein (endlicher) Grenzwert: links und rechts verschieden oder unendlich',
    'f(x₀) = 2 ',
  ]);
  const plane = w.views[0] as Plane2D;
  expect([plane.span, plane.cx, plane.cy]).toEqual([4, 3, 2.4]);
});

test('another case shows its own part of the plane; the slider takes more approach points', () => {
  open().enter('select', '3');
  const plane = w.views[0] as Plane2D;
  expect([plane.span, plane.cx, plane.cy]).toEqual([14, 0, 0.3]);
  expect(w.lines('.out')[1]).toBe('Grenzwert existiert: lim = 1');
  w.setInput('input.k', 10);
  expect(w.q('.kv').textContent).toBe('10 Folgenglieder');
  expect(w.lines('.out')[0]).toBe('von links: f(x₁₀) = 1 → 1 \u00a0 von rechts: f(x₁₀) = 1 → 1');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
