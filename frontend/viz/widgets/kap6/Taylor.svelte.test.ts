import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Taylor from './Taylor.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Taylor));

test('start: eˣ, degree 3 about 0', () => {
  open();
  expect([w.q('.nv').textContent, w.q('.xv').textContent]).toEqual(['n = 3', 'x₀ = 0']);
  expect(w.lines('.out')).toEqual([
    'T₃(x) = 1 + x + 0,5x² + 0,1667x³',
    'Koeffizienten f⁽ᵏ⁾(x₀)/k!: 1, 1, 0,5, 0,1667',
    'Fehler bei x = x₀ + 1 = 1: |f − Tₙ| = 0,051615',
    'eˣ: konvergiert für alle x',
  ]);
});

test('degree 8 brings the error below 10⁻⁵; 1/(1 − x) keeps its point at 0,8', () => {
  open().setInput('input.n', 8);
  expect(w.lines('.out')[2]).toBe('Fehler bei x = x₀ + 1 = 1: |f − Tₙ| = 0,000003');
  w.enter('select', '4');
  w.setInput('input.x0', 1.5);
  expect(w.q('.xv').textContent).toBe('x₀ = 1,5');
  expect(w.lines('.out')[0]).toMatch(/^T₈\(x\) = 5 \+ 25\(x − 0,8\) \+ 125\(x − 0,8\)² /);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
