import { describe, expect, test } from 'vitest';
import { abstandReadout, nearerPoint, triangleIsEqual } from './abstand';

test.each([
  // pointer value, x, y, dragged point
  [2, 3, -1.5, 'x'],
  [-1, 3, -1.5, 'y'],
  [0.75, 3, -1.5, 'x'], // equally near: x
  [1, 1, 1, 'x'],
])('a drag starting at %d with x = %d, y = %d takes %s', (value, x, y, point) => {
  expect(nearerPoint(value, x, y)).toBe(point);
});

test.each([
  [3, -1.5, false],
  [3, 2, true],
  [-2, -0.5, true],
  [0, -4, true],
  [0.1, -0.1, false],
])('|x + y| = |x| + |y| for x = %d, y = %d: %s', (x, y, equal) => {
  expect(triangleIsEqual(x, y)).toBe(equal);
});

describe('abstandReadout', () => {
  test('the start state x = 3, y = −1,5: |x + y| = 1,5 ≤ 4,5 and the warn pill', () => {
    expect(abstandReadout(3, -1.5)).toBe(
      '<p>d(x, y) = |x − y| = |3 − (−1,5)| = <b class="c-violet">4,5</b> = |y − x|</p>' +
        '<p>|x + y| = |3 + (−1,5)| = <b class="c-green">1,5</b> ≤ 3 + 1,5 = <b>4,5</b> = |x| + |y|</p>' +
        '<p><span class="pill warn">echt kleiner: x und y heben sich teilweise auf</span></p>',
    );
  });

  test('same signs give the equality pill', () => {
    expect(abstandReadout(3, 2)).toContain(
      '<span class="pill ok">Gleichheit: x und y haben dasselbe Vorzeichen (oder eins ist 0)</span>',
    );
  });
});
