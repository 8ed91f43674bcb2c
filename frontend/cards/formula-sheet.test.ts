import { describe, expect, it } from 'vitest';
import { courseChapters } from '$lib/content/course';
import { chapterChoice, merkeOf, sheetCatalogue, sheetGroups, switchTopics } from './formula-sheet';

const topics = courseChapters.flatMap((chapter) => chapter.topics);

describe('merkeOf', () => {
  it.each(topics.map((topic) => [topic.id, topic.explain]))(
    '%s yields its box without the label',
    (_id, explain) => {
      const merke = merkeOf(explain);
      expect(merke).not.toBe('');
      expect(merke).not.toMatch(/Merke|class="tag"|<div/);
      expect(merke.startsWith('<p>')).toBe(true);
      expect(merke.endsWith('</p>')).toBe(true);
    },
  );

  it.each([
    ['a box that is not last', '<div class="merke"><p>a</p></div>\n<p>danach</p>', ''],
    ['no box', '<p>nur Text</p>', ''],
    [
      'white space after the box',
      '<p>x</p>\n<div class="merke"><span class="tag">Merke</span>\n  <p>a</p>\n</div>\n\n',
      '<p>a</p>',
    ],
  ])('%s', (_case, explain, merke) => {
    expect(merkeOf(explain)).toBe(merke);
  });
});

describe('sheet groups', () => {
  const catalogue = sheetCatalogue(courseChapters);
  const kap2 = catalogue[1];
  const kap2Ids = kap2.topics.map(({ topic }) => topic.id);

  it('holds all 63 topics on a first visit', () => {
    expect(sheetGroups(catalogue, {}).flatMap((g) => g.topics)).toHaveLength(63);
    expect(catalogue.map((g) => chapterChoice(g, {}))).toEqual(Array(8).fill('all'));
  });

  it('shows a chapter with some topics off as "some" and drops it with all off', () => {
    const some = switchTopics({}, kap2Ids.slice(0, 2), false);
    expect(chapterChoice(kap2, some)).toBe('some');
    expect(sheetGroups(catalogue, some)[1].topics).toHaveLength(kap2Ids.length - 2);
    const none = switchTopics(some, kap2Ids, false);
    expect(chapterChoice(kap2, none)).toBe('none');
    expect(sheetGroups(catalogue, none).map((g) => g.chapter.id)).not.toContain('kap2');
  });

  it('"Nichts" switches every topic off with true; switching on again keeps the keys with false', () => {
    const all = topics.map((topic) => topic.id);
    const nothing = switchTopics({}, all, false);
    expect(sheetGroups(catalogue, nothing)).toEqual([]);
    expect(Object.values(nothing)).toEqual(Array(63).fill(true));
    const back = switchTopics(nothing, kap2Ids, true);
    expect(kap2Ids.map((id) => back[id])).toEqual(kap2Ids.map(() => false));
    expect(sheetGroups(catalogue, back).map((g) => g.chapter.id)).toEqual(['kap2']);
  });
});
