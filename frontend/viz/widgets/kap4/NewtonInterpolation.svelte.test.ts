import { afterEach, expect, test } from 'vitest';
import type { Plane2D } from '$lib/viz';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import NewtonInterpolation from './NewtonInterpolation.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(NewtonInterpolation));
const count = () => w.lines()[2];
/** A press and release on the canvas at a world point, as a student's click. */
function clickAt(x: number, y: number) {
  const view = w.views[0] as Plane2D;
  for (const type of ['pointerdown', 'pointerup'])
    view.c.dispatchEvent(
      new PointerEvent(type, {
        clientX: view.X(x),
        clientY: view.Y(y),
        pointerId: 1,
        bubbles: true,
      }),
    );
}

test('start: four points, the coefficients and the Newton form; clean teardown', () => {
  open();
  expect(w.lines()).toEqual([
    'Koeffizienten (gelb, oberste Schräge): b₀ = 1, b₁ = 2, b₂ = −1,5, b₃ = 1,167',
    'p(x) = 1 + 2x − 1,5x(x − 1) + 1,167x(x − 1)(x − 2)',
    '4 Punkte, Grad ≤ 3. Ein neuer Punkt fügt nur einen Summanden hinzu.',
  ]);
  expect(w.root.querySelectorAll('.ntable tr')).toHaveLength(8);
  expect(w.texts).toEqual(expect.arrayContaining(['x₀', 'x₁', 'x₂', 'x₃']));
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('dragging the last point changes only b₃', () => {
  open();
  w.drag([3, 5], [3, 3.6]);
  expect(w.lines()[0]).toBe(
    'Koeffizienten (gelb, oberste Schräge): b₀ = 1, b₁ = 2, b₂ = −1,5, b₃ = 0,917',
  );
});

test('a free click adds a point on the quarter grid, once per x and up to seven', () => {
  open();
  clickAt(2.1, 2.1); // x rounds to 2, which is taken
  expect(count()).toMatch(/^4 Punkte/);
  clickAt(-0.9, 0.6);
  // the old terms stay, one term joins
  expect(w.lines()[1]).toBe(
    'p(x) = 1 + 2x − 1,5x(x − 1) + 1,167x(x − 1)(x − 2) + 0,479x(x − 1)(x − 2)(x − 3)',
  );
  expect(count()).toBe('5 Punkte, Grad ≤ 4. Ein neuer Punkt fügt nur einen Summanden hinzu.');
  for (const x of [4, 5, 6]) clickAt(x, 1);
  expect(count()).toMatch(/^7 Punkte/);
});

test('removing stops at two points; two points on one x; reset brings the start back', () => {
  open();
  for (let k = 0; k < 4; k++) w.click('button.pop');
  expect(count()).toBe('2 Punkte, Grad ≤ 1. Ein neuer Punkt fügt nur einen Summanden hinzu.');
  w.drag([1, 3], [0, 2]);
  expect(w.lines()).toEqual([
    'Zwei Punkte haben dasselbe x. Dann gibt es kein Interpolationspolynom.',
  ]);
  expect(w.q('.ntable').innerHTML).toBe('');
  w.click('button.reset');
  expect(count()).toMatch(/^4 Punkte/);
});
