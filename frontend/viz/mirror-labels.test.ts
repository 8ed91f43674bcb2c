import { expect, test } from 'vitest';
import { mirrorLabelPlaces } from './mirror-labels';

test('the point above the diagonal is labelled above, its mirror image below', () => {
  for (const [x, y] of [
    [0.8, 0.512],
    [0.512, 0.8],
    [1, 1],
    [-2, 3],
  ]) {
    const { point, mirror } = mirrorLabelPlaces(x, y);
    const [above, below] = y > x ? [point, mirror] : [mirror, point];
    expect([above.dy < 0, below.dy > 0]).toEqual([true, true]);
    // the labels' text (12 px high) stays apart even where both points coincide on y = x
    expect(below.dy - 12 - above.dy).toBeGreaterThanOrEqual(14);
  }
});
