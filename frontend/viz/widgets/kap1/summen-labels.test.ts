import { describe, expect, test } from 'vitest';
import { sumRun, sumTerm, type SumMode } from './summen';
import { indexTexts, partialLabels, partialTexts, thinRow, type BarBox } from './summen-labels';

/** The run over limits already in range. */
const run = (mode: SumMode, key: string, m: number, n: number) => sumRun(mode, sumTerm(key), m, n);
/** The 11 px monospace advance the canvas has. */
const width = (text: string) => 6.6 * [...text].length;

/** Bars in slots of `slot` px from x = 20, all as low as a bar of 2⁰·2¹·… (near the base line). */
const flatBars = (count: number, slot: number, top = 300): BarBox[] =>
  Array.from({ length: count }, (_, i) => {
    const centre = 20 + (i + 0.5) * slot;
    const half = Math.min(0.7 * slot, 60) / 2;
    return { centre, left: centre - half, right: centre + half, top, bottom: 310 };
  });

test('a partial result is written in full, else with three, else with two significant digits', () => {
  const big = run('prod', 'pow2', 0, 12);
  expect(partialTexts(big, 7, width)).toEqual(['268435456', '2,68·10⁸', '2,7·10⁸']);
  expect(partialTexts(big, 3, width)).toEqual(['64']);
  expect(partialTexts(run('sum', 'inv', 1, 3), 2, width)).toEqual(['1,833']);
  // 1/12! is no 0 on its bar either
  expect(partialTexts(run('prod', 'inv', 1, 12), 11, width)).toEqual(['2,09·10⁻⁹', '2,1·10⁻⁹']);
});

describe('partial results over the bars of Π 2^k, k = 0 … 12', () => {
  const big = run('prod', 'pow2', 0, 12);
  const texts = (slot: number) =>
    partialLabels(big, flatBars(13, slot), slot, width, { w: 20 + 13 * slot + 10, edge: 3 });

  test('on a desktop canvas (slots of 49 px) every label has at least two significant digits', () => {
    const labels = texts(49);
    expect(labels.map((l) => l.text)).toEqual([
      '1',
      '2',
      '8',
      '64',
      '1024',
      '32768',
      '2097152',
      '268435456',
      '68719476736',
      '3,52·10¹³',
      '3,60·10¹⁶',
      '7,38·10¹⁹',
      '3,02·10²³',
    ]);
    // too wide for one slot, neighbours alternate between two lines
    expect(labels.slice(6, 9).map((l) => l.y)).toEqual([295, 280, 295]);
  });

  test('on a phone (slots of 23 px) a label is left out rather than rounded to one digit', () => {
    expect(texts(23).map((l) => l.text)).toEqual(
      ['1', '2', '8', '64', '1024', '32768'].concat(Array(7).fill('')),
    );
  });

  test('no two labels touch and each lies inside the canvas', () => {
    for (const slot of [23, 49]) {
      const w = 20 + 13 * slot + 10;
      const boxes = partialLabels(big, flatBars(13, slot), slot, width, { w, edge: 3 })
        .filter((l) => l.text)
        .map((l) => ({ left: l.x - width(l.text) / 2, right: l.x + width(l.text) / 2, y: l.y }));
      for (const b of boxes) expect(b.left >= 3 && b.right <= w - 3).toBe(true);
      for (const [i, a] of boxes.entries())
        for (const b of boxes.slice(i + 1))
          expect(a.y !== b.y || a.right + 3 <= b.left || b.right + 3 <= a.left).toBe(true);
    }
  });
});

test('the tallest bar over low neighbours is labelled, however narrow its slot', () => {
  const big = run('prod', 'pow2', 0, 12);
  const bars = flatBars(13, 23);
  bars[12] = { ...bars[12], top: 60 };
  const labels = partialLabels(big, bars, 23, width, { w: 20 + 13 * 23 + 10, edge: 3 });
  expect(labels[12]).toMatchObject({ text: '3,02·10²³', y: 55 });
  // beside bars just as high, a label as wide stays left out
  expect(labels[11].text).toBe('');
});

test('a label does not cover the taller bar beside it', () => {
  const r = run('sum', 'k', 0, 1);
  const bars: BarBox[] = [
    { centre: 30, left: 25, right: 35, top: 200, bottom: 310 },
    { centre: 44, left: 39, right: 49, top: 100, bottom: 310 },
  ];
  const wide = (text: string) => (text === '0' ? 30 : width(text));
  expect(partialLabels(r, bars, 14, wide, { w: 400, edge: 3 })[0].text).toBe('');
});

test.each([
  // slot px, indices, texts
  [49, [0, 1, 12], ['k=0', 'k=1', 'k=12']],
  [23, [0, 1, 12], ['k=0', '1', '12']],
])('indices in slots of %d px', (slot, ks, want) => {
  expect(indexTexts(ks, slot, width)).toEqual(want);
});

test('a crowded row shows every text that does not touch the one before it', () => {
  expect(thinRow(['512', '1024', '2048', '4096'], [10, 33, 56, 79], width)).toEqual([
    '512',
    '',
    '2048',
    '',
  ]);
  expect(thinRow(['1', '2', '4'], [10, 33, 56], width)).toEqual(['1', '2', '4']);
});
