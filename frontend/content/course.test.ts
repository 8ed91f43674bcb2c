import { describe, expect, it } from 'vitest';
import { courseChapters, topicChapter } from './course';

const topics = courseChapters.flatMap((chapter) => chapter.topics);

describe('courseChapters', () => {
  it('holds eight chapters kap1 to kap8 with 6, 8, 9, 9, 4, 7, 8 and 12 topics', () => {
    expect(courseChapters.map((c) => c.id)).toEqual([
      'kap1',
      'kap2',
      'kap3',
      'kap4',
      'kap5',
      'kap6',
      'kap7',
      'kap8',
    ]);
    expect(courseChapters.map((c) => c.topics.length)).toEqual([6, 8, 9, 9, 4, 7, 8, 12]);
  });

  it('numbers each chapter by its position, in its id, title and nav', () => {
    courseChapters.forEach((chapter, i) => {
      const number = String(i + 1);
      expect(chapter.id).toBe(`kap${number}`);
      expect(chapter.title).toMatch(new RegExp(`^Kapitel ${number} · \\S`));
      expect(chapter.nav).toMatch(new RegExp(`^${number} \\S`));
    });
  });

  it('gives every chapter but kap3 a subtitle', () => {
    expect(courseChapters.filter((c) => c.small === undefined).map((c) => c.id)).toEqual(['kap3']);
    expect(courseChapters.every((c) => c.small !== '')).toBe(true);
  });

  it('has 63 unique topic ids of lower-case letters and digits, none equal to a chapter id', () => {
    const ids = topics.map((t) => t.id);
    expect(new Set(ids).size).toBe(63);
    expect(ids.every((id) => /^[a-z][a-z0-9]*$/.test(id))).toBe(true);
    expect(ids.filter((id) => courseChapters.some((c) => c.id === id))).toEqual([]);
  });

  it('gives every topic a widget except ausgleich2, and no widget name twice', () => {
    expect(topics.filter((t) => !t.widget).map((t) => t.id)).toEqual(['ausgleich2']);
    const widgets = topics.flatMap((t) => (t.widget ? [t.widget] : []));
    expect(new Set(widgets).size).toBe(62);
  });

  it('writes sec as one section, two joined by " · " or a range with an en dash', () => {
    const bad = topics
      .filter((t) => !/^\d+(\.\d+)*(( · |–)\d+(\.\d+)*)?$/.test(t.sec))
      .map((t) => t.sec);
    expect(bad).toEqual([]);
  });

  it('keeps nav texts unique within each chapter', () => {
    for (const chapter of courseChapters) {
      const navs = chapter.topics.map((t) => t.nav);
      expect(new Set(navs).size, chapter.id).toBe(navs.length);
    }
  });
});

describe('topicChapter', () => {
  it.each([
    ['ausgleich', 'kap3'],
    ['ausgleich2', 'kap8'],
    ['mengen', 'kap1'],
    ['newton', 'kap6'],
    ['newton2d', 'kap8'],
    ['halbkugel', 'kap1'],
    ['kap3', 'kap1'],
    ['', 'kap1'],
    ['gibtsnicht', 'kap1'],
  ])('answers %j with %s', (id, chapter) => {
    expect(topicChapter(id)).toBe(chapter);
  });

  it('finds every topic in the chapter that lists it', () => {
    for (const chapter of courseChapters) {
      for (const topic of chapter.topics) expect(topicChapter(topic.id)).toBe(chapter.id);
    }
  });
});
