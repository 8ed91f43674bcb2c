import { afterEach, expect, test } from 'vitest';
import { HANDLE_RING_PX } from '$lib/viz/canvas-view';
import { boxesApart, insideCanvas, textBox } from '$lib/viz/test-views';
import {
  CANVAS_H,
  CANVAS_W,
  mountWidget,
  type MountedWidget,
} from '$lib/viz/widgets/shared/mount-widget';
import Komplex from './Komplex.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Komplex));

test('product at the start, quotient, then powers with the n row; clean teardown', () => {
  open();
  expect(w.q('.nrow').hidden).toBe(true);
  expect(w.readout()).toMatch(
    /z₁·z₂ = \(2·1 − 1·1,5\) \+ \(2·1,5 \+ 1·1\)i = <b class="c-green">0,5 \+ 4i<\/b><\/p>$/,
  );
  w.click('button[data-v="div"]');
  expect(w.readout()).toMatch(
    /<p>z₁\/z₂ = z₁·z̄₂ \/ \|z₂\|² = <b class="c-green">1,08 − 0,62i<\/b><\/p>$/,
  );
  w.click('button[data-v="pow"]');
  expect(w.q('.nrow').hidden).toBe(false);
  w.clearTexts();
  w.setInput('.nrow input', 8);
  expect(w.q('.nv').textContent).toBe('n = 8');
  expect(w.texts).toContain('z₁⁸');
  expect(w.texts).toEqual(expect.arrayContaining(['z¹', 'z⁷']));
  expect(w.readout()).not.toContain('<p>z₂ = ');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('z₂ dragged to 0 in the quotient: the bad pill and no result arrow', () => {
  open();
  w.click('button[data-v="div"]');
  w.drag([1, 1.5], [0, 0]);
  w.clearTexts();
  w.click('button[data-v="div"]');
  expect(w.readout()).toMatch(
    /<p><span class="pill bad">Division durch 0 ist nicht definiert\.<\/span><\/p>$/,
  );
  expect(w.texts).not.toContain('z₁/z₂');
});

test('eight roots of 1, labelled z₀ … z₇, 45° apart; z₂ has no handle there', () => {
  open();
  w.click('button[data-v="root"]');
  w.drag([2, 1], [1, 0]);
  w.setInput('.nrow input', 8);
  expect(w.readout()).toContain('also Abstand 45° zwischen den Wurzeln');
  expect(w.texts).toEqual(expect.arrayContaining(['z₀', 'z₇']));
  w.drag([1, 1.5], [3, 3]);
  w.click('button[data-v="mul"]');
  expect(w.readout()).toContain('<p>z₂ = 1 + 1,5i ');
});

test('z₁⁸ far outside the view: its arrow is labelled inside, and so is every power in view', () => {
  open().click('button[data-v="pow"]');
  w.setInput('.nrow input', 8);
  w.clearTexts();
  w.views[0].render();
  const label = w.drawn.find((t) => t.text === 'z₁⁸');
  expect(label && insideCanvas(label, CANVAS_W, CANVAS_H)).toBe(true);
  // z² = 3 + 4i lies at the top edge of the view; its label stays on the canvas
  const square = w.drawn.find((t) => t.text === 'z²');
  expect(square && insideCanvas(square, CANVAS_W, CANVAS_H)).toBe(true);
});

test('z¹ lies under the handle of z₁: its name steps out past the ring and off "z₁"', () => {
  open().click('button[data-v="pow"]');
  w.clearTexts();
  w.views[0].render();
  // the view: span 9 over 600 px, centred on (0,6; 0,9)
  const px = ([x, y]: [number, number]) => [
    300 + ((x - 0.6) * 600) / 9,
    225 - ((y - 0.9) * 600) / 9,
  ];
  const named = (text: string) => w.drawn.find((t) => t.text === text)!;
  const [power, z1] = [textBox(named('z¹')), textBox(named('z₁'))];
  const [hx, hy] = px([2, 1]);
  const gapToRing = Math.hypot(
    Math.max(power.left - hx, hx - power.right, 0),
    Math.max(power.top - hy, hy - power.bottom, 0),
  );
  expect(gapToRing).toBeGreaterThan(HANDLE_RING_PX);
  expect(boxesApart(power, z1, 2)).toBe(true);
  // a power away from the handle keeps its place 6 px right of and above its dot
  const [x2, y2] = px([3, 4]);
  expect(named('z²').x).toBeCloseTo(x2 + 6, 9);
  expect(named('z²').y).toBeCloseTo(y2 - 6, 9);
});
