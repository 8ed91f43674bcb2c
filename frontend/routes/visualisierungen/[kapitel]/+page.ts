import { error } from '@sveltejs/kit';
import { courseChapters } from '$lib/content/course';
import { widgetRegistry } from '$lib/viz/widget-registry';
import type { EntryGenerator, PageLoad } from './$types';

export const entries: EntryGenerator = () =>
  courseChapters.map((chapter) => ({ kapitel: chapter.id }));

// The chapter's widgets are loaded with the page, so its script carries no other chapter's.
export const load: PageLoad = async ({ params }) => {
  const index = courseChapters.findIndex((chapter) => chapter.id === params.kapitel);
  if (index < 0) error(404, 'Dieses Kapitel gibt es nicht.');
  return { index, widgets: await widgetRegistry.load(params.kapitel) };
};
