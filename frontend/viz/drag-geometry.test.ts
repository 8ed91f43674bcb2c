import { expect, test } from 'vitest';
import { graphPoint, nearestIndex, snapValue } from './drag-geometry';

test.each([
  [1.24, 0.5, 1],
  [1.26, 0.5, 1.5],
  [0.31, 0.1, 0.3],
  [-0.376, 0.25, -0.5],
  [0.123, 0.05, 0.1],
  [2.7, 0, 2.7],
  [2.7, undefined, 2.7],
  [123456789012.4, 0.5, 123456789012.5],
  [0.0004, 1e-3, 0],
  [0.0016, 1e-3, 0.002],
])('snapValue(%d, %s) = %d', (v, step, want) => {
  expect(snapValue(v, step)).toBe(want);
});

test('nearestIndex takes the closest candidate within the radius, the earlier one on a tie', () => {
  expect(
    nearestIndex(
      [
        [12, 0],
        [-10, 0],
      ],
      0,
      0,
    ),
  ).toBe(1);
  expect(
    nearestIndex(
      [
        [10, 0],
        [-10, 0],
      ],
      0,
      0,
    ),
  ).toBe(0);
  expect(nearestIndex([null, [5, 0]], 0, 0)).toBe(1);
  expect(
    nearestIndex(
      [
        [NaN, 0],
        [0, -Infinity],
        [5, 0],
      ],
      0,
      0,
    ),
  ).toBe(2);
  expect(nearestIndex([[22, 0]], 0, 0)).toBe(-1);
  expect(nearestIndex([], 0, 0)).toBe(-1);
});

test.each([
  ['a finite value', (x: number) => x * x, 3, [3, 9]],
  ['a logarithm left of 0', Math.log, -1, [-1, 0]],
  ['a pole', (x: number) => 1 / x, 0, [0, 0]],
  ['an overflow', Math.exp, 1000, [1000, 0]],
])('graphPoint on %s', (_, f, x, want) => {
  expect(graphPoint(f, x)).toEqual(want);
});
