import { afterEach, expect, test } from 'vitest';
import { insideCanvas } from '$lib/viz/test-views';
import {
  CANVAS_H,
  CANVAS_W,
  mountWidget,
  type MountedWidget,
} from '$lib/viz/widgets/shared/mount-widget';
import Abstand from './Abstand.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Abstand));

test('start x = 3, y = −1,5: distance 4,5 and a strict triangle inequality', () => {
  open();
  expect(w.lines()).toEqual([
    'd(x, y) = |x − y| = |3 − (−1,5)| = 4,5 = |y − x|',
    '|x + y| = |3 + (−1,5)| = 1,5 ≤ 3 + 1,5 = 4,5 = |x| + |y|',
    'echt kleiner: x und y heben sich teilweise auf',
  ]);
  expect(w.texts).toEqual(
    expect.arrayContaining(['d(x,y) = 4,5', 'x', 'y', '|x| + |y|', '|x + y|']),
  );
});

test('a drag takes the nearer point: y to 2 gives equality, then x onto y gives distance 0', () => {
  open().dragLine(-1, 2);
  expect(w.lines().slice(1)).toEqual([
    '|x + y| = |3 + 2| = 5 ≤ 3 + 2 = 5 = |x| + |y|',
    'Gleichheit: x und y haben dasselbe Vorzeichen (oder eins ist 0)',
  ]);
  w.dragLine(3, 2);
  expect(w.lines()[0]).toBe('d(x, y) = |x − y| = |2 − 2| = 0 = |y − x|');
});

test('x = 5, y = −5: the bar labels stay inside the canvas', () => {
  open().dragLine(3, 5);
  w.dragLine(-1.5, -5);
  w.clearTexts();
  w.views[0].render();
  const labels = w.drawn.filter((t) => t.text === '|x| + |y|' || t.text === '|x + y|');
  expect(labels.map((t) => [t.text, insideCanvas(t, CANVAS_W, CANVAS_H)])).toEqual([
    ['|x| + |y|', true],
    ['|x + y|', true],
  ]);
});
