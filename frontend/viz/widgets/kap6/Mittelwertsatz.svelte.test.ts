import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Mittelwertsatz from './Mittelwertsatz.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Mittelwertsatz));
const WARN = 'a und b müssen verschieden und im Definitionsbereich sein.';

test('start: x³ − 3x with a = −1,8 and b = 1,2; chord, two ξ and the names on the canvas', () => {
  open();
  expect(w.lines('.out')).toEqual([
    'Sekantensteigung (f(b) − f(a))/(b − a) = (−1,872 − (−0,432)) /3 = −0,48',
    'f′(ξ) = −0,48 bei ξ = −0,9165 und ξ = 0,9165',
  ]);
  expect(w.texts.filter((t) => t === 'ξ')).toHaveLength(2);
  expect(w.texts).toEqual(expect.arrayContaining(['a', 'b']));
});

test('both handles on one abscissa: the warning, and the handles stay to be taken again', () => {
  open().drag([1.2, -1.872], [-1.8, 0]);
  expect(w.lines('.out')).toEqual([WARN]);
  expect(w.texts).toEqual(expect.arrayContaining(['a', 'b']));
  w.drag([-1.8, -0.432], [1, 0]);
  // equally near, the handle added first is taken: a = −1,8 (the other one), b = 1
  expect(w.lines('.out')[1]).toBe('f′(ξ) = −0,56 bei ξ = −0,9018 und ξ = 0,9018');
});

test('a handle dragged out of the domain waits on the axis and comes back', () => {
  open().enter('.fn input', 'sqrt(x + 3)');
  w.drag([-1.8, Math.sqrt(1.2)], [-3.5, 0]);
  expect(w.lines('.out')).toEqual([WARN]);
  w.drag([-3.5, 0], [-1, 0]);
  expect(w.lines('.out')[0]).toBe(
    'Sekantensteigung (f(b) − f(a))/(b − a) = (2,049 − 1,414) /2,2 = 0,2887',
  );
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
