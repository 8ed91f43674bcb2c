import { error } from '@sveltejs/kit';
import { courseChapters } from '$lib/content/course';
import { chapterTexts } from '$lib/viz/chapter-texts';
import { widgetRegistry } from '$lib/viz/widget-registry';
import type { EntryGenerator, PageLoad } from './$types';

export const entries: EntryGenerator = () =>
  courseChapters.map((chapter) => ({ kapitel: chapter.id }));

// The chapter's widgets and its typeset texts are loaded with the page, so its script carries no
// other chapter's.
export const load: PageLoad = async ({ params }) => {
  const index = courseChapters.findIndex((chapter) => chapter.id === params.kapitel);
  if (index < 0) error(404, 'Dieses Kapitel gibt es nicht.');
  const [widgets, texts] = await Promise.all([
    widgetRegistry.load(params.kapitel),
    chapterTexts(courseChapters[index].id),
  ]);
  return { index, widgets, texts };
};
