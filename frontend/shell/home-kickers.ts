import type { Chapter } from '$lib/content/types';

/** The counts on the home page's two large tiles, taken from the course data. */
export function homeKickers(chapters: readonly Chapter[], builtinCardCount: number) {
  const tools = chapters.reduce((sum, chapter) => sum + chapter.topics.length, 0);
  return {
    visualisierungen: `${tools} interaktive Werkzeuge`,
    karteikarten: `${builtinCardCount} Karten · 5 Fächer`,
  };
}
