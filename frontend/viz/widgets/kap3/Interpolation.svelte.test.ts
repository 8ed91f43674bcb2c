import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Interpolation from './Interpolation.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

test('the start parabola; dragging the middle point to 3 makes it a line', () => {
  w = mountWidget(Interpolation);
  expect(w.lines().at(-1)).toBe('p(t) = 2t² − 3t + 2');
  expect(w.texts).toEqual(expect.arrayContaining(['(0; 2)', '(1; 1)', '(2; 4)', 't', 'p']));
  w.clearTexts();
  // only the value moves: the point stays at t = 1 even when dragged sideways
  w.drag([1, 1], [1.4, 3]);
  expect(w.lines().at(-1)).toBe('p(t) = t + 2');
  expect(w.lines()[3]).toBe('Lösung: x₀ = 2, x₁ = 1, x₂ = 0');
  expect(w.texts).toContain('(1; 3)');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
