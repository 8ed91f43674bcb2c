// Widget name (a topic's `widget`) → widget component. A widget registers itself by being the
// file widgets/<Name>.svelte; only names that a topic carries are taken, so helper components
// beside the widgets never show up on a chapter page.
import type { Component } from 'svelte';
import { courseChapters } from '$lib/content/course';

const widgetFiles = import.meta.glob<Component>('./widgets/*.svelte', {
  eager: true,
  import: 'default',
});

const topicWidgets = new Set(courseChapters.flatMap((c) => c.topics.map((t) => t.widget)));

function widgetName(path: string): string {
  return path.slice('./widgets/'.length, -'.svelte'.length);
}

export const widgetRegistry: Readonly<Record<string, Component>> = Object.freeze(
  Object.fromEntries(
    Object.entries(widgetFiles)
      .map(([path, component]) => [widgetName(path), component] as const)
      .filter(([name]) => topicWidgets.has(name)),
  ),
);
