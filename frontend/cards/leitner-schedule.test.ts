import { describe, expect, it } from 'vitest';
import { boxOf, DAY_MS, dueAt, dueText, isDue } from './leitner-schedule';

const NOW = Date.parse('2026-09-04T08:15:30.123Z');
const HOUR = 3_600_000;

describe('dueText', () => {
  it.each([
    ['a time long past', NOW - 5 * DAY_MS, 'heute'],
    ['exactly now', NOW, 'heute'],
    ['1 ms ahead', NOW + 1, 'morgen'],
    ['2 hours ahead', NOW + 2 * HOUR, 'morgen'],
    ['24 hours ahead', NOW + DAY_MS, 'morgen'],
    ['24 hours and 1 ms ahead', NOW + DAY_MS + 1, 'in 2 Tagen'],
    ['exactly 3 days ahead', NOW + 3 * DAY_MS, 'in 3 Tagen'],
    ['16 days ahead', NOW + 16 * DAY_MS, 'in 16 Tagen'],
  ])('%s gives %s', (_case, time, text) => {
    expect(dueText(time, NOW)).toBe(text);
  });
});

describe('dueAt and isDue', () => {
  const reviewed = new Date(NOW).toISOString();
  it.each([
    ['no entry', undefined, 0, 1],
    ['box 1, graded just now', { box: 1, reviewed }, NOW, 1],
    ['box 2', { box: 2, reviewed }, NOW + DAY_MS, 2],
    ['box 3', { box: 3, reviewed }, NOW + 3 * DAY_MS, 3],
    ['box 4', { box: 4, reviewed }, NOW + 7 * DAY_MS, 4],
    ['box 5', { box: 5, reviewed }, NOW + 16 * DAY_MS, 5],
    // Entries from a backup file or a server that the page cannot read are due, never lost.
    ['box 0', { box: 0, reviewed }, 0, 1],
    ['box 9', { box: 9, reviewed }, 0, 5],
    ['box 2.5', { box: 2.5, reviewed }, 0, 2],
    ['box as text', { box: '3', reviewed }, 0, 1],
    ['no box', { reviewed }, 0, 1],
    ['an unreadable time', { box: 4, reviewed: 'gestern' }, 0, 4],
    ['a time as number', { box: 4, reviewed: NOW }, 0, 4],
    ['null', null, 0, 1],
  ])('%s: due at %d, in box %d', (_case, progress, due, box) => {
    expect(dueAt(progress)).toBe(due);
    expect(boxOf(progress)).toBe(box);
    expect(isDue(progress, due)).toBe(true);
    expect(isDue(progress, due - 1)).toBe(false);
  });

  it('counts a card as due from the instant its rest is over', () => {
    const progress = { box: 3, reviewed: new Date(NOW).toISOString() };
    expect(isDue(progress, NOW + 3 * DAY_MS - 1)).toBe(false);
    expect(isDue(progress, NOW + 3 * DAY_MS)).toBe(true);
    expect(isDue(undefined, 0)).toBe(true);
  });
});
