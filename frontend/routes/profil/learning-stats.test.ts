import { describe, expect, it } from 'vitest';
import { builtinCards, ownCardToCard } from '$lib/cards/flashcard-deck';
import { DAY_MS } from '$lib/cards/leitner-schedule';
import type { ExerciseMap, NoteMap, ProgressMap } from '$lib/stores/records';
import {
  allBookKeys,
  chapterStatuses,
  learningStats,
  overallStatus,
  percent,
  unassignedRows,
  type LearningSource,
} from './learning-stats';

const NOW = Date.parse('2026-10-01T12:00:00.000Z');
const ago = (days: number) => new Date(NOW - days * DAY_MS).toISOString();

function source(
  progress: ProgressMap = {},
  exercises: ExerciseMap = {},
  notes: NoteMap = {},
): LearningSource {
  return {
    progress,
    statusOf: (key) => exercises[key]?.status ?? 'offen',
    noteOf: (key) => notes[key]?.text ?? '',
    now: NOW,
  };
}

const ownCard = (id: string, topic: string) =>
  ownCardToCard({ id, topic, q: 'Frage', a: 'Antwort', created: ago(1) });

describe('learning statistics', () => {
  it('with nothing stored: every card in box 1 and due, nothing done', () => {
    const { stats, books } = overallStatus(builtinCards, [], source());
    expect(stats).toEqual({
      boxes: [241, 0, 0, 0, 0],
      total: 241,
      due: 241,
      exDone: 0,
      exUnsure: 0,
      exTotal: 204,
      notes: 0,
      own: 0,
    });
    expect(books).toEqual({ done: 0, total: 496 });
    expect(new Set(allBookKeys).size).toBe(allBookKeys.length);
  });

  it('counts boxes, due cards, statuses and notes', () => {
    const [a, b, c, d] = builtinCards;
    const progress: ProgressMap = {
      [a.id]: { box: 5, reviewed: ago(1) }, // due after 16 days
      [b.id]: { box: 2, reviewed: ago(2) }, // due after 1 day
      [c.id]: { box: 9, reviewed: ago(0) }, // unreadable box: shown in 5, due
      [d.id]: { box: 3, reviewed: 'gestern' }, // unreadable time: due
      'own:gibt-es-nicht': { box: 5, reviewed: ago(0) },
    };
    const exercises: ExerciseMap = {
      'et:1.1a': { status: 'erledigt', updated: ago(0) },
      'et:1.1b': { status: 'unsicher', updated: ago(0) },
      'quarzbach:J8': { status: 'erledigt', updated: ago(0) },
    };
    const notes: NoteMap = { 'topic:mengen': { text: 'x', updated: ago(0) } };
    const stats = learningStats(
      [a, b, c, d],
      ['et:1.1a', 'et:1.1b', 'et:1.2a'],
      ['topic:mengen', 'topic:summen'],
      source(progress, exercises, notes),
    );
    expect(stats).toEqual({
      boxes: [0, 1, 1, 0, 2],
      total: 4,
      due: 3,
      exDone: 1,
      exUnsure: 1,
      exTotal: 3,
      notes: 1,
      own: 0,
    });
  });

  it('files cards, tasks, book items and notes under their chapter', () => {
    const own = [ownCard('o1', 'skalarprodukt'), ownCard('o2', 'kap2'), ownCard('o3', 'unbekannt')];
    const cards = [...builtinCards, ...own];
    const notes: NoteMap = {
      'topic:skalarprodukt': { text: 'Winkel', updated: ago(0) },
      'topic:kap2': { text: 'Kapitel', updated: ago(0) },
      'card:own:o1': { text: 'zur Karte', updated: ago(0) },
      'topic:mengen': { text: 'anderes Kapitel', updated: ago(0) },
    };
    const exercises: ExerciseMap = {
      'et:1.5k': { status: 'erledigt', updated: ago(0) },
      'et:1.1a': { status: 'erledigt', updated: ago(0) },
    };
    const progress: ProgressMap = { 'own:o1': { box: 5, reviewed: ago(0) } };
    const chapters = chapterStatuses(cards, source(progress, exercises, notes));
    expect(chapters.map((c) => c.chapter.id)).toEqual([
      'kap1',
      'kap2',
      'kap3',
      'kap4',
      'kap5',
      'kap6',
      'kap7',
      'kap8',
    ]);

    const kap2 = chapters[1];
    expect(kap2.cards.length).toBe(builtinCards.filter((card) => card.ch === '2').length + 2);
    expect(kap2.stats.own).toBe(2);
    expect(kap2.stats.notes).toBe(3);
    expect(kap2.sheetKeys).toContain('et:1.5k');
    expect(kap2.sheetKeys).not.toContain('et:1.1a');
    expect(kap2.stats.exDone).toBe(1);
    const scalar = kap2.topics.find((row) => row.topic.id === 'skalarprodukt')!;
    expect(scalar).toMatchObject({ sitting: 1, hasNote: true });
    expect(scalar.cards).toBe(
      cards.filter((card) => card.ch === '2' && card.link === 'skalarprodukt').length,
    );

    // the card of an unknown topic counts overall, but in no chapter
    const inChapters = chapters.reduce((sum, c) => sum + c.stats.total, 0);
    expect(inChapters).toBe(cards.length - 1);
    expect(
      overallStatus(cards, Object.keys(notes), source(progress, exercises, notes)).stats.own,
    ).toBe(3);

    // every sheet task lies in exactly one chapter
    expect(chapters.reduce((sum, c) => sum + c.sheetKeys.length, 0)).toBe(204);
    for (const c of chapters) expect(new Set(c.bookKeys).size).toBe(c.bookKeys.length);
  });

  it('has a row for the one book group without a place, counted per chapter of the book', () => {
    const rows = unassignedRows((key) => (key === 'tannwiese:Kap. 5' ? 'erledigt' : 'offen'));
    expect(rows).toHaveLength(1);
    expect(rows[0].group.book).toBe('tannwiese');
    expect(rows[0]).toMatchObject({ done: 1, total: rows[0].group.items.length });
  });

  it.each([
    [0, 0, 0],
    [1, 3, 33],
    [2, 3, 67],
    [241, 241, 100],
  ])('%i of %i is %i %%', (value, total, expected) => {
    expect(percent(value, total)).toBe(expected);
  });
});
