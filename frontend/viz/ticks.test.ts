import { expect, test } from 'vitest';
import { labelStep, MAX_TICKS, multiplesIn, niceStep } from './ticks';

test.each([
  [1, 1],
  [1.4, 1],
  [1.5, 2],
  [3.4, 2],
  [3.5, 5],
  [7.4, 5],
  [7.5, 10],
  [0.013, 0.01],
  [2500, 2000],
  [0, 1],
  [-3, 1],
  [NaN, 1],
  [Infinity, 1],
  [5e-324, 1], // 10^-324 underflows to 0: falls back
])('niceStep(%d) = %d', (x, want) => {
  const step = niceStep(x);
  expect(step).toBeCloseTo(want, 12);
  expect(step > 0 && Number.isFinite(step)).toBe(true);
});

test('multiples stay bounded for any range', () => {
  expect(multiplesIn(-1.5, 2.2, 1)).toEqual([-1, 0, 1, 2]);
  expect(multiplesIn(0, 1, 0.5, 1e-9)).toEqual([0, 0.5, 1]);
  expect(multiplesIn(3, 3, niceStep(0))).toEqual([3]);
  expect(multiplesIn(NaN, 1, 1)).toEqual([]);
  expect(multiplesIn(0, Infinity, 1)).toEqual([]);
  expect(multiplesIn(2, 1, 1)).toEqual([]);
  expect(multiplesIn(0, 1e9, 1).length).toBeLessThanOrEqual(MAX_TICKS + 1);
  expect(multiplesIn(0, 1, 0).length).toBe(2);
});

test('labels stand at least the given distance apart', () => {
  expect(labelStep(1, 50, 32)).toBe(1);
  expect(labelStep(1, 10, 32)).toBe(4); // span 30 on 300 px
  expect(labelStep(0.5, 100, 28)).toBe(0.5);
  expect(labelStep(1, 0, 32)).toBe(1);
});
