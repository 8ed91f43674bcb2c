import { isHttpError } from '@sveltejs/kit';
import { describe, expect, it } from 'vitest';
import { courseChapters } from '$lib/content/course';
import type { ChapterTexts } from '$lib/viz/chapter-texts';
import { entries, load } from './+page';

type LoadEvent = Parameters<typeof load>[0];
const loadFor = (kapitel: string) => load({ params: { kapitel } } as LoadEvent);

describe('chapter route', () => {
  it('prerenders one page per chapter', async () => {
    expect(await entries()).toEqual(
      ['kap1', 'kap2', 'kap3', 'kap4', 'kap5', 'kap6', 'kap7', 'kap8'].map((kapitel) => ({
        kapitel,
      })),
    );
  });

  // Compiling a chapter's widgets on first import takes seconds when the machine is busy.
  it(
    "loads the index of a known chapter and that chapter's widgets only",
    { timeout: 30_000 },
    async () => {
      const { index, widgets } = (await loadFor('kap2')) as { index: number; widgets: object };
      expect(index).toBe(1);
      expect(Object.keys(widgets)).toEqual(
        expect.arrayContaining(['Vektoren', 'Skalarprodukt', 'Komplex']),
      );
      expect(Object.keys(widgets)).not.toContain('Venn');
    },
  );

  it('loads the typeset texts of the chapter', { timeout: 30_000 }, async () => {
    const { index, texts } = (await loadFor('kap3')) as { index: number; texts: ChapterTexts };
    expect(index).toBe(2);
    expect(Object.keys(texts.explain)).toEqual(courseChapters[2].topics.map((topic) => topic.id));
    expect(texts.explain.gauss).toContain('<mjx-container');
    expect(texts.explain.gauss).not.toMatch(/\\\(|\\\[/);
    expect(texts.glyphs).toContain('id="zahlenhain-course-glyphs"');
  });

  it.each(['kap9', 'ausgleich', ''])('answers 404 for "%s"', async (kapitel) => {
    try {
      await loadFor(kapitel);
      expect.unreachable();
    } catch (error) {
      expect(isHttpError(error, 404) && error.body.message).toBe('Dieses Kapitel gibt es nicht.');
    }
  });
});
