import { describe, expect, it } from 'vitest';
import type { ExerciseKey, ExerciseStatus } from './exercise-catalog';
import {
  bookChapters,
  countStatus,
  summaryKeys,
  sheetSections,
  unplacedGroups,
  visibleItems,
  type ExerciseFilters,
} from './exercise-views';
import { bookGroups } from './exercise-catalog';
import { courseChapters } from '$lib/content/course';

const none: ExerciseFilters = { chapter: 'all', book: 'all', status: '' };
const statuses =
  (entries: Record<ExerciseKey, ExerciseStatus>) =>
  (key: ExerciseKey): ExerciseStatus =>
    entries[key] ?? 'offen';
const allOpen = statuses({});

/** Group titles per topic (or "ganz" for the chapter's own groups), "book: title". */
function placement(filters: ExerciseFilters): Record<string, Record<string, string[]>> {
  return Object.fromEntries(
    bookChapters(filters).map(({ chapter, own, topics }) => [
      chapter.id,
      {
        ganz: own.map((g) => `${g.book}: ${g.title}`),
        ...Object.fromEntries(
          topics.map(({ topic, groups }) => [topic.id, groups.map((g) => `${g.book}: ${g.title}`)]),
        ),
      },
    ]),
  );
}

describe('the sheet view', () => {
  it('shows all 20 sections and 204 tasks without a filter, in numeric section order', () => {
    const sections = sheetSections(none, allOpen);
    expect(sections).toHaveLength(20);
    expect(sections.flatMap((s) => s.tasks)).toHaveLength(204);
    expect(sections.map((s) => s.sec).slice(8, 11)).toEqual(['1.9', '1.10', '1.11']);
    expect(summaryKeys('blatt', none)).toHaveLength(204);
  });

  it('under chapter 8 shows sections 1.16 to 1.20 with 48 tasks', () => {
    const sections = sheetSections({ ...none, chapter: 'kap8' }, allOpen);
    expect(sections.map((s) => s.sec)).toEqual(['1.16', '1.17', '1.18', '1.19', '1.20']);
    expect(sections.flatMap((s) => s.tasks)).toHaveLength(48);
    expect(summaryKeys('blatt', { ...none, chapter: 'kap8' })).toHaveLength(48);
  });

  it('files tasks under a chapter as a whole by that chapter', () => {
    const sections = sheetSections({ ...none, chapter: 'kap1' }, allOpen);
    expect(sections.find((s) => s.sec === '1.2')?.tasks.map((t) => t.id)).toEqual(['1.2a']);
  });

  it('with the status filter hides sections without such a task, the progress keys stay', () => {
    const statusOf = statuses({
      'et:1.1a': 'erledigt',
      'et:1.5k': 'erledigt',
      'et:1.5l': 'unsicher',
    });
    const filters: ExerciseFilters = { ...none, status: 'erledigt' };
    const sections = sheetSections(filters, statusOf);
    expect(sections.map((s) => [s.sec, s.tasks.map((t) => t.id)])).toEqual([
      ['1.1', ['1.1a']],
      ['1.5', ['1.5k']],
    ]);
    expect(summaryKeys('blatt', filters)).toHaveLength(204);
    const open = sheetSections({ ...none, status: 'offen' }, statusOf);
    expect(open.flatMap((s) => s.tasks)).toHaveLength(201);
  });
});

describe('the book view', () => {
  it('counts 496 keys without a filter and shows chapter 8 never', () => {
    expect(summaryKeys('buecher', none)).toHaveLength(496);
    expect(bookChapters(none).map((c) => c.chapter.id)).toEqual(
      courseChapters.slice(0, 7).map((c) => c.id),
    );
    expect(unplacedGroups(none).map((g) => g.book)).toEqual(['tannwiese']);
  });

  it('under chapter 8 shows no chapter and no groups without place', () => {
    const filters: ExerciseFilters = { ...none, chapter: 'kap8' };
    expect(bookChapters(filters)).toEqual([]);
    expect(unplacedGroups(filters)).toEqual([]);
    expect(summaryKeys('buecher', filters)).toEqual([]);
  });

  it('for Tannwiese alone shows only the group without place, 41 keys', () => {
    const filters: ExerciseFilters = { ...none, book: 'tannwiese' };
    expect(bookChapters(filters)).toEqual([]);
    expect(unplacedGroups(filters).map((g) => g.items.length)).toEqual([41]);
    expect(summaryKeys('buecher', filters)).toHaveLength(41);
  });

  it('places a group filed under two topics of a chapter under the first one only', () => {
    const kap2 = placement({ ...none, chapter: 'kap2' }).kap2;
    expect(kap2.geraden).toEqual([
      'quarzbach: Geraden und Ebenen',
      'moorlicht: Geraden und Ebenen',
    ]);
    expect(kap2.ebenen).toBeUndefined();
    expect(kap2.ganz).toEqual([
      'quarzbach: Vektorrechnung',
      'felsgrund: Vektorrechnung',
      'moorlicht: Vektorrechnung',
    ]);
  });

  it('shows a group filed in two chapters in both', () => {
    const wurzeln = 'moorlicht: Wurzeln, quadratische Ergänzung, Ungleichungen';
    expect(placement({ ...none, chapter: 'kap1' }).kap1.abstand).toContain(wurzeln);
    expect(placement({ ...none, chapter: 'kap4' }).kap4.parabel).toContain(wurzeln);
  });

  it('counts a label that stands in two groups of a chapter once', () => {
    const kap1 = bookChapters({ ...none, chapter: 'kap1' })[0];
    const keys = kap1.keys.filter((key) => key === 'moorlicht:5.8');
    expect(keys).toEqual(['moorlicht:5.8']);
    expect(countStatus(kap1.keys, statuses({ 'moorlicht:5.8': 'erledigt' }))).toEqual({
      done: 1,
      unsure: 0,
    });
  });

  it('filters the chapter groups by book and the summary by book and chapter', () => {
    const felsgrundKap1 = { ...none, chapter: 'kap1' as const, book: 'felsgrund' };
    expect(placement(felsgrundKap1)).toEqual({
      kap1: { ganz: [], mengen: ['felsgrund: Mengen'], abstand: ['felsgrund: Ungleichungen'] },
    });
    expect(summaryKeys('buecher', felsgrundKap1)).toHaveLength(7);
  });
});

describe('visibleItems', () => {
  const group = bookGroups.find((g) => g.book === 'quarzbach' && g.title === 'Determinanten')!;

  it('shows every item without a filter, else those of the status', () => {
    const statusOf = statuses({ 'quarzbach:J8': 'unsicher', 'quarzbach:J10': 'erledigt' });
    expect(visibleItems(group, '', statusOf)).toHaveLength(14);
    expect(visibleItems(group, 'unsicher', statusOf)).toEqual(['J8']);
    expect(visibleItems(group, 'offen', statusOf)).toHaveLength(12);
  });
});
