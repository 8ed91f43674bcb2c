import { error } from '@sveltejs/kit';
import { courseChapters } from '$lib/content/course';
import type { EntryGenerator, PageLoad } from './$types';

export const entries: EntryGenerator = () =>
  courseChapters.map((chapter) => ({ kapitel: chapter.id }));

export const load: PageLoad = ({ params }) => {
  const index = courseChapters.findIndex((chapter) => chapter.id === params.kapitel);
  if (index < 0) error(404, 'Dieses Kapitel gibt es nicht.');
  return { index };
};
