import { describe, expect, it } from 'vitest';
import type { ProgressMap } from '$lib/stores/records';
import { DAY_MS } from './leitner-schedule';
import { buildRound, gradedProgress, requeue, shuffle } from './trainer-round';
import type { StudyCard } from './types';

const NOW = Date.parse('2026-09-04T08:00:00.000Z');
const iso = (time: number) => new Date(time).toISOString();

const card = (id: string): StudyCard => ({
  id,
  ch: '1',
  sec: 'S',
  link: '',
  q: id,
  a: '',
  text: id,
});

/** A small seeded generator, so "random" orders are the same in every run. */
function seeded(seed: number): () => number {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

describe('shuffle', () => {
  it('follows Fisher–Yates: j is drawn from 0 to i for i from the last index down', () => {
    // random 0 always swaps element i with the first element
    expect(shuffle(['a', 'b', 'c', 'd'], () => 0)).toEqual(['b', 'c', 'd', 'a']);
    // just below 1 always picks j = i, so nothing moves
    expect(shuffle(['a', 'b', 'c', 'd'], () => 0.999)).toEqual(['a', 'b', 'c', 'd']);
  });

  it('gives all six orders of three cards about equally often', () => {
    const random = seeded(7);
    const counts = new Map<string, number>();
    for (let run = 0; run < 6000; run++) {
      const order = shuffle(['a', 'b', 'c'], random).join('');
      counts.set(order, (counts.get(order) ?? 0) + 1);
    }
    expect(counts.size).toBe(6);
    for (const count of counts.values()) expect(Math.abs(count - 1000)).toBeLessThan(100);
  });
});

describe('buildRound', () => {
  // 10 cards in box 1 (never seen), 15 in box 2 due since yesterday, 5 in box 3 resting.
  const cards = [
    ...Array.from({ length: 10 }, (_, i) => card(`neu${i}`)),
    ...Array.from({ length: 15 }, (_, i) => card(`zwei${i}`)),
    ...Array.from({ length: 5 }, (_, i) => card(`drei${i}`)),
  ];
  const progress: ProgressMap = {};
  for (let i = 0; i < 15; i++) progress[`zwei${i}`] = { box: 2, reviewed: iso(NOW - 2 * DAY_MS) };
  for (let i = 0; i < 5; i++) progress[`drei${i}`] = { box: 3, reviewed: iso(NOW - DAY_MS) };

  const round = (selection: 'due' | 'all', size: number, seed = 1) =>
    buildRound(cards, progress, { selection, size, now: NOW, random: seeded(seed) });
  const boxes = (keys: string[]) => keys.map((key) => key.replace(/\d+$/, ''));

  it.each([
    ['20 of 25 due cards', 'due', 20, [...Array(10).fill('neu'), ...Array(10).fill('zwei')]],
    [
      'all 25 due cards for "alle"',
      'due',
      999,
      [...Array(10).fill('neu'), ...Array(15).fill('zwei')],
    ],
    ['10 due cards', 'due', 10, Array(10).fill('neu')],
    [
      'resting cards too with the selection "Alle"',
      'all',
      999,
      [...Array(10).fill('neu'), ...Array(15).fill('zwei'), ...Array(5).fill('drei')],
    ],
  ] as const)('takes %s, lower boxes first', (_case, selection, size, expected) => {
    expect(boxes(round(selection, size))).toEqual(expected);
  });

  it('shuffles within each box and keeps every card once', () => {
    const a = round('due', 999, 1);
    const b = round('due', 999, 2);
    expect(a).not.toEqual(b);
    expect(new Set(a).size).toBe(25);
    expect([...a].sort()).toEqual([...b].sort());
    expect(a.slice(0, 10).every((key) => key.startsWith('neu'))).toBe(true);
  });

  it('builds nothing when no card is due', () => {
    expect(
      buildRound(cards.slice(25), progress, {
        selection: 'due',
        size: 20,
        now: NOW,
        random: Math.random,
      }),
    ).toEqual([]);
  });
});

describe('grading', () => {
  const reviewed = iso(NOW - DAY_MS);
  it.each([
    ['a new card known', undefined, true, 2],
    ['box 4 known', { box: 4, reviewed }, true, 5],
    ['box 5 known stays in box 5', { box: 5, reviewed }, true, 5],
    ['box 4 not known', { box: 4, reviewed }, false, 1],
    ['an unreadable box known', { box: 17, reviewed: 'kaputt' }, true, 5],
  ])('%s', (_case, previous, known, box) => {
    expect(gradedProgress(previous, known, NOW)).toEqual({ box, reviewed: iso(NOW) });
  });

  it.each([
    ['five left: fourth in line', ['a', 'b', 'c', 'd', 'e'], ['a', 'b', 'c', 'x', 'd', 'e']],
    ['three left: last', ['a', 'b', 'c'], ['a', 'b', 'c', 'x']],
    ['two left: last', ['a', 'b'], ['a', 'b', 'x']],
    ['none left: next', [], ['x']],
  ])('"Nochmal" with %s', (_case, queue, expected) => {
    expect(requeue(queue, 'x')).toEqual(expected);
  });
});
