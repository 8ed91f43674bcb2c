import { describe, expect, test } from 'vitest';
import { keepInside, placeLabel, segmentHitsBox, type LabelBox } from './label-place';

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
