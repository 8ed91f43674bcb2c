import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Sekante from './Sekante.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Sekante));

test('start: x² at x₀ = 1 with h = 1,5; the point dragged along the graph', () => {
  open();
  expect(w.q('.hv').textContent).toBe('h = 1,5');
  expect(w.lines('.out')).toEqual([
    'Sekante: (f(x₀ + h) − f(x₀))/h = (6,25 − 1) / 1,5 = 3,5',
    'Tangente: f′(1) ≈ 2, \u00a0 t(x) = 1 + 2·(x − 1)',
  ]);
  expect(w.q('.dtable').querySelectorAll('tr')).toHaveLength(3);
  w.drag([1, 1], [2, -3]);
  expect(w.lines('.out')[1]).toBe('Tangente: f′(2) ≈ 4, \u00a0 t(x) = 4 + 4·(x − 2)');
});

test('abs(x) with the point at 0: half-tangents instead of a tangent; h near 0 drops the secant', () => {
  open().enter('.fn input', 'abs(x)');
  w.drag([1, 1], [0, 0]);
  expect(w.lines('.out')[1]).toBe(
    'nicht differenzierbar in x₀ = 0 Steigung von links −1, von rechts 1',
  );
  w.setInput('input.h', 0);
  expect(w.lines('.out')).toEqual([
    'nicht differenzierbar in x₀ = 0 Steigung von links −1, von rechts 1',
  ]);
});

test('sqrt(x) with the point left of 0: it waits on the axis and is taken again from there', () => {
  open().enter('.fn input', 'sqrt(x)');
  w.drag([1, 1], [-2, 0]);
  expect(w.lines('.out')).toEqual([
    'nicht differenzierbar in x₀ = −2 Steigung von links –, von rechts –',
  ]);
  w.drag([-2, 0], [4, 0]);
  expect(w.lines('.out')[1]).toBe('Tangente: f′(4) ≈ 0,25, \u00a0 t(x) = 2 + 0,25·(x − 4)');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
