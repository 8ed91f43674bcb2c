// Widget name (a topic's `widget`) → widget component. A widget registers itself by being the
// file widgets/<chapter>/<Name>.svelte of its topic's chapter. Each chapter's components are
// loaded together with its page (widgets/<chapter>/chapter.ts), so a chapter page carries its
// own widgets and no others.
import type { Component } from 'svelte';
import { courseChapters } from '$lib/content/course';

export type WidgetTable = Readonly<Record<string, Component>>;

type ChapterModule = { default: Record<string, Component> };

const chapterModules = import.meta.glob<ChapterModule>('./widgets/kap*/chapter.ts');

/** Chapter folder and name of a widget file, from its path "./widgets/kap1/Venn.svelte". */
export function widgetFileName(path: string): { chapter: string; name: string } {
  const [chapter, file] = path.slice('./widgets/'.length).split('/');
  return { chapter, name: file.slice(0, -'.svelte'.length) };
}

export const widgetRegistry = {
  /**
   * The chapter's widgets: every topic widget of the chapter that has its file in the folder.
   * Only names a topic carries are taken, so nothing else in the folder becomes a widget.
   */
  async load(chapterId: string): Promise<WidgetTable> {
    const chapter = courseChapters.find((c) => c.id === chapterId);
    const load = chapterModules[`./widgets/${chapterId}/chapter.ts`];
    if (!chapter || !load) return {};
    const files = (await load()).default;
    return Object.freeze(
      Object.fromEntries(
        chapter.topics.flatMap((t) => {
          const component = t.widget ? files[`./${t.widget}.svelte`] : undefined;
          return t.widget && component ? [[t.widget, component]] : [];
        }),
      ),
    );
  },
};
