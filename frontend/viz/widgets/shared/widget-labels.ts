// Test support for the "Probier's aus" checks: the labels a student can see on a mounted widget,
// taken from the widget itself instead of a hand-written copy. The widget is mounted and every
// button, checkbox and option is tried once, so labels that only some states show (a step's
// canvas label, a mode's pill) are seen too.
import type { Chapter } from '$lib/content/types';
import type { WidgetLabels } from '$lib/content/try-labels';
import { widgetRegistry } from '$lib/viz/widget-registry';
import type { Component } from 'svelte';
import { mountWidget } from './mount-widget';

const CAPTIONS = 'button, label, option, .lbl, .pill, .vin > span, th';

/** Captions, field prefixes, options, pills (and their part before a colon), aria labels, canvas texts. */
function visibleLabels(root: Element): string[] {
  const texts = [...root.querySelectorAll(CAPTIONS)].map((el) => el.textContent ?? '');
  const pills = [...root.querySelectorAll('.pill')].map(
    (el) => el.textContent?.split(':')[0] ?? '',
  );
  const aria = [...root.querySelectorAll('[aria-label]')].map((el) =>
    el.getAttribute('aria-label'),
  );
  return [...texts, ...pills, ...aria].flatMap((t) => (t?.trim() ? [t.trim()] : []));
}

export function widgetLabels(component: Component): string[] {
  const w = mountWidget(component);
  const seen = new Set(visibleLabels(w.root));
  const tried = (act: () => void) => {
    act();
    for (const label of visibleLabels(w.root)) seen.add(label);
  };
  for (const el of w.root.querySelectorAll<HTMLElement>('button, input[type=checkbox]'))
    tried(() => w.click(el));
  for (const select of w.root.querySelectorAll('select'))
    for (const option of select.options) tried(() => w.enter(select, option.value));
  for (const text of w.texts) seen.add(text.trim());
  w.unmount();
  return [...seen];
}

/**
 * The label table of a chapter's experiments: for each topic whose widget is registered, the
 * labels of the mounted widget plus the table's `named` (and `also`) entries; for the others,
 * the hand-written entry. A hand-written label list for a registered widget is a stale copy and
 * is reported, so it is removed when its widget lands.
 */
export async function chapterLabels(
  chapter: Chapter,
  table: Record<string, WidgetLabels>,
): Promise<{ labels: Record<string, WidgetLabels>; stale: string[] }> {
  const widgets = await widgetRegistry.load(chapter.id);
  const labels: Record<string, WidgetLabels> = {};
  const stale: string[] = [];
  for (const topic of chapter.topics) {
    const entry = table[topic.id];
    const component = topic.widget ? widgets[topic.widget] : undefined;
    if (!component) {
      if (entry) labels[topic.id] = entry;
      continue;
    }
    if (entry?.labels.length) stale.push(`${topic.id}: hand-written labels for ${topic.widget}`);
    labels[topic.id] = {
      labels: [...widgetLabels(component), ...(entry?.also ?? [])],
      named: entry?.named,
    };
  }
  return { labels, stale };
}
