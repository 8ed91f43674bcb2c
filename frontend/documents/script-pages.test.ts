import { describe, expect, it } from 'vitest';
import { courseChapters } from '$lib/content/course';
import { printedPage, scriptPageMap } from './script-pages';

describe('scriptPageMap', () => {
  it('has a page for every chapter and topic, in course order, inside the script', () => {
    const ids = courseChapters.flatMap((chapter) => [
      chapter.id,
      ...chapter.topics.map((t) => t.id),
    ]);
    expect(Object.keys(scriptPageMap)).toEqual(ids);
    expect(ids).toHaveLength(71);
    for (const page of Object.values(scriptPageMap)) {
      expect(page).toBeGreaterThanOrEqual(5);
      expect(page).toBeLessThanOrEqual(149);
    }
  });

  it('puts each chapter at its first topic', () => {
    for (const chapter of courseChapters) {
      expect(scriptPageMap[chapter.id]).toBe(scriptPageMap[chapter.topics[0].id]);
    }
  });
});

describe('printedPage', () => {
  it.each([
    [5, 3],
    [154, 152],
  ])('PDF page %i is printed as %i', (pdfPage, printed) => {
    expect(printedPage(pdfPage)).toBe(printed);
  });
});
