import { afterEach, expect, test } from 'vitest';
import { boxesApart, insideCanvas, textBox } from '$lib/viz/test-views';
import {
  CANVAS_H,
  CANVAS_W,
  mountWidget,
  type MountedWidget,
} from '$lib/viz/widgets/shared/mount-widget';
import Vektoren from './Vektoren.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Vektoren));

test('start: the sum with its worked computation; λ · x with the slider at −1; clean teardown', () => {
  open();
  expect(w.q('.lamrow').hidden).toBe(true);
  expect(w.root.querySelector('.out')!.textContent).toBe(
    'x + y = 31 + 12,5 = 3 + 11 + 2,5 = 43,5y + x ergibt dasselbe: zwei Wege durchs Parallelogramm.',
  );
  expect(w.texts).toEqual(expect.arrayContaining(['x+y', 'x', 'y']));
  w.click('button[data-v="scale"]');
  expect(w.q('.lamrow').hidden).toBe(false);
  w.setInput('.lamrow input', -1);
  expect(w.q('.lamv').textContent).toBe('λ = −1');
  expect(w.readout()).toContain('<p>λ &lt; 0: Der Pfeil zeigt in die Gegenrichtung.</p>');
  // y has no handle in this mode, so a drag at y's tip moves nothing
  w.drag([1, 2.5], [-2, -2]);
  w.click('button[data-v="sub"]');
  expect(w.readout()).toContain(
    '= <b class="c-green"><span class="vec"><span>2</span><span>−1,5</span></span></b>',
  );
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('dragging x moves the sum', () => {
  open();
  w.drag([3, 1], [4, -1]);
  expect(w.readout()).toMatch(/^<p>x \+ y = <span class="vec"><span>4<\/span><span>−1<\/span>/);
});

test('x dragged into the top right corner with λx: both names inside, apart, off the handle', () => {
  open().click('button[data-v="scale"]');
  // the view shows x up to 7,5 and y up to 6: x is pinned to the corner
  w.drag([3, 1], [9, 9]);
  w.clearTexts();
  w.views[0].render();
  const names = w.drawn.filter((t) => t.text === 'x' || t.text === 'λx');
  expect(names.map((t) => [t.text, insideCanvas(t, CANVAS_W, CANVAS_H)])).toEqual([
    ['λx', true],
    ['x', true],
  ]);
  const [a, b] = names.map(textBox);
  expect(boxesApart(a, b, 2)).toBe(true);
  // the handle ring of x (radius 9,8 px) in the corner stays uncovered
  for (const box of [a, b]) expect(Math.max(CANVAS_W - box.right, box.top)).toBeGreaterThan(9.8);
});
