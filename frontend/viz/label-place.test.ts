import { describe, expect, test } from 'vitest';
import {
  anchorInside,
  clipSegment,
  keepInside,
  placeLabel,
  segmentHitsBox,
  textReach,
  type LabelBox,
} from './label-place';

const size = { halfW: 10, halfH: 7, gap: 14 };
const canvas = { w: 600, h: 400, edge: 2 };
const none = { boxes: [], shafts: [] };
const overlap = (a: LabelBox, b: LabelBox) =>
  Math.abs(a.x - b.x) < a.halfW + b.halfW && Math.abs(a.y - b.y) < a.halfH + b.halfH;

describe('placeLabel', () => {
  test.each([
    ['right', 1, 0, { x: 324, y: 200 }],
    ['up', 0, -1, { x: 300, y: 179 }],
    ['left', -1, 0, { x: 276, y: 200 }],
  ])('pointing %s, the box starts gap px past the tip', (_, ux, uy, want) => {
    expect(placeLabel(300, 200, ux, uy, size, canvas, none)).toMatchObject(want);
  });

  test('a diagonal label keeps the whole gap: its nearest corner lies outside the ring', () => {
    const u = Math.SQRT1_2;
    const box = placeLabel(300, 200, u, -u, size, canvas, none);
    const corner = [box.x - box.halfW, box.y + box.halfH];
    expect(Math.hypot(corner[0] - 300, corner[1] - 200)).toBeGreaterThanOrEqual(size.gap);
  });

  test('at the canvas edge the box moves inside', () => {
    const box = placeLabel(595, 3, 1, 0, size, canvas, none);
    expect([box.x, box.y]).toEqual([600 - 2 - 10, 2 + 7]);
  });

  test('a second label at the same tip steps aside and misses the first', () => {
    const first = placeLabel(300, 200, 1, 0, size, canvas, none);
    const second = placeLabel(300, 200, 1, 0, size, canvas, { boxes: [first], shafts: [] });
    expect(overlap(first, second)).toBe(false);
    expect(Math.hypot(second.x - 300, second.y - 200)).toBeLessThan(40);
  });

  test('a longer arrow running on through the tip pushes the label off its shaft', () => {
    const shaft = [0, 200, 500, 200] as const;
    const box = placeLabel(300, 200, 1, 0, size, canvas, { boxes: [], shafts: [shaft] });
    expect(segmentHitsBox(shaft, box)).toBe(false);
    expect(Math.hypot(box.x - 300, box.y - 200)).toBeLessThan(40);
  });

  test('a label pushed into a corner steps off the handle ring there and off a label beside it', () => {
    // x dragged into the top right corner, and λx's label already beside its shaft there
    const ring = { x: 600, y: 0, r: 9.8 };
    const other = { x: 560, y: 30, halfW: 10, halfH: 7 };
    const box = placeLabel(600, 0, Math.SQRT1_2, -Math.SQRT1_2, size, canvas, {
      boxes: [other],
      shafts: [[300, 300, 600, 0]],
      rings: [ring],
    });
    const nx = Math.max(Math.abs(ring.x - box.x) - box.halfW, 0);
    const ny = Math.max(Math.abs(ring.y - box.y) - box.halfH, 0);
    expect(Math.hypot(nx, ny)).toBeGreaterThanOrEqual(ring.r);
    expect(overlap(box, other)).toBe(false);
    expect(box.x + box.halfW).toBeLessThanOrEqual(598);
    expect(box.y - box.halfH).toBeGreaterThanOrEqual(2);
  });

  test('a ring at the tip does not move a label placed in the open', () => {
    const rings = [{ x: 300, y: 200, r: 9.8 }];
    const u = Math.SQRT1_2;
    for (const [ux, uy] of [
      [1, 0],
      [u, -u],
      [0, 1],
    ])
      expect(placeLabel(300, 200, ux, uy, size, canvas, { boxes: [], shafts: [], rings })).toEqual(
        placeLabel(300, 200, ux, uy, size, canvas, none),
      );
  });

  test('when every turn is taken the label keeps its straight place', () => {
    const wall = { x: 300, y: 200, halfW: 100, halfH: 100 };
    expect(placeLabel(300, 200, 1, 0, size, canvas, { boxes: [wall], shafts: [] })).toMatchObject({
      x: 324,
      y: 200,
    });
  });
});

test.each([
  ['crossing', [0, 0, 20, 20], true],
  ['ending inside', [0, 10, 10, 10], true],
  ['passing beside', [0, 30, 30, 30], false],
  ['stopping short', [0, 10, 3, 10], false],
  ['vertical through', [10, -50, 10, 50], true],
] as const)('segmentHitsBox: a segment %s', (_, seg, want) => {
  expect(segmentHitsBox(seg, { x: 10, y: 10, halfW: 5, halfH: 5 })).toBe(want);
});

test('keepInside holds a box within the size, at its lowest place when it cannot fit', () => {
  expect([
    keepInside(-5, 10, 100, 2),
    keepInside(50, 10, 100, 2),
    keepInside(99, 10, 100, 2),
  ]).toEqual([12, 50, 88]);
  expect(keepInside(30, 60, 100, 2)).toBe(62);
});

test.each([
  ['through the box', [0, 10, 20, 10], [0.25, 0.75]],
  ['starting inside, leaving it', [10, 10, 30, 10], [0, 0.25]],
  ['missing it', [0, 30, 30, 30], null],
] as const)('clipSegment: a segment %s', (_, seg, want) => {
  const got = clipSegment(seg, { x: 10, y: 10, halfW: 5, halfH: 5 });
  if (want === null) expect(got).toBeNull();
  else expect(got?.map((t) => Number(t.toFixed(6)))).toEqual(want);
});

describe('a text kept inside the canvas', () => {
  const canvas = { w: 200, h: 100, edge: 3 };
  test.each([
    // anchor, alignment, baseline, where the anchor ends up
    ['centred at the left edge', [2, 50], 'center', 'middle', [3 + 15, 50]],
    ['left-aligned past the right edge', [190, 50], 'left', 'middle', [200 - 3 - 30, 50]],
    ['right-aligned at the left edge', [10, 50], 'right', 'middle', [3 + 30, 50]],
    ['hanging from the bottom', [100, 95], 'center', 'top', [100, 100 - 3 - 12]],
    ['on its baseline at the top', [100, 2], 'center', 'alphabetic', [100, 12.6]],
    ['already inside', [100, 50], 'left', 'alphabetic', [100, 50]],
  ] as const)('%s', (_, [x, y], align, base, want) => {
    const reach = textReach(30, 12, align, base);
    expect(anchorInside(x, y, reach, canvas).map((v) => Number(v.toFixed(6)))).toEqual(want);
  });

  test('a text wider than the canvas starts at its left edge', () => {
    expect(anchorInside(100, 50, textReach(300, 12, 'center', 'middle'), canvas)[0]).toBe(153);
  });
});
