import { expect, test } from 'vitest';
import { besideAnchor, beyondTip } from './arrow-labels';

test.each([
  // a horizontal shaft: the label goes below when the helper lies above, and the other way round
  [
    [0, 0],
    [100, 0],
    [50, -30],
    [50, 14],
  ],
  [
    [0, 0],
    [100, 0],
    [50, 30],
    [50, -14],
  ],
  [
    [0, 0],
    [0, 100],
    [-20, 50],
    [14, 50],
  ],
  // shrunk to a dot: straight away from the helper
  [
    [5, 5],
    [5, 5],
    [105, 5],
    [-9, 5],
  ],
] as const)('beside %j → %j away from %j: %j', (a, b, away, want) => {
  const [x, y] = besideAnchor(a, b, away);
  expect([x + 0, Math.round(y * 1e9) / 1e9 + 0]).toEqual(want);
});

test.each([
  [[0, 0], [100, -50], 'left', 'bottom'],
  [[0, 0], [-100, 0], 'right', 'middle'],
  [[0, 0], [0, 100], 'center', 'top'],
] as const)('beyond the tip of %j → %j: %s, %s', (a, tip, align, base) => {
  const r = beyondTip(a, tip);
  expect([r.align, r.base]).toEqual([align, base]);
  expect(Math.hypot(r.at[0] - tip[0], r.at[1] - tip[1])).toBeCloseTo(13, 9);
});
