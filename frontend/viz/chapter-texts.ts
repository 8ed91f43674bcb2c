// The course texts of a chapter page with their formulas already typeset: the build typesets
// every lead, explanation and mistake once (tools/typeset-course.mjs), so the page shows them
// drawn at once and loads MathJax only for what the student writes.
import type { ChapterId, TopicId } from '$lib/content/types';

export interface ChapterTexts {
  lead: string;
  explain: Readonly<Record<TopicId, string>>;
  mistakes: Readonly<Record<TopicId, readonly string[]>>;
  /** Hidden SVG block defining the glyphs the formulas refer to. */
  glyphs: string;
}

type Loader = () => Promise<{ default: ChapterTexts }>;

// One module per chapter, so a page fetches only its own chapter's markup.
const chapters: Record<ChapterId, Loader> = {
  kap1: () => import('virtual:typeset-course/kap1'),
  kap2: () => import('virtual:typeset-course/kap2'),
  kap3: () => import('virtual:typeset-course/kap3'),
  kap4: () => import('virtual:typeset-course/kap4'),
  kap5: () => import('virtual:typeset-course/kap5'),
  kap6: () => import('virtual:typeset-course/kap6'),
  kap7: () => import('virtual:typeset-course/kap7'),
  kap8: () => import('virtual:typeset-course/kap8'),
};

export async function chapterTexts(id: ChapterId): Promise<ChapterTexts> {
  return (await chapters[id]()).default;
}
