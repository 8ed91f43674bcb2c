// What goes on the formula sheet: the "Merke" box with which every explanation ends, chosen
// per topic and grouped by chapter.
import type { Chapter, Topic, TopicId } from '$lib/content/types';

/** The box must be the explanation's last element; the pattern is anchored at the end. */
const MERKE_BOX = /<div class="merke">([\s\S]*?)<\/div>\s*$/;
const MERKE_LABEL = '<span class="tag">Merke</span>';

/** The inner HTML of the topic's "Merke" box without its label; "" when there is none. */
export function merkeOf(explain: string): string {
  const match = MERKE_BOX.exec(explain);
  return match ? match[1].replace(MERKE_LABEL, '').trim() : '';
}

/** Topics switched off: true leaves the topic off the sheet, false or no entry keeps it on. */
export type OffMap = Record<TopicId, boolean>;

export interface SheetTopic {
  topic: Topic;
  merke: string;
}

export interface SheetGroup {
  chapter: Chapter;
  topics: SheetTopic[];
}

export type ChapterChoice = 'none' | 'some' | 'all';

/** Every chapter with its topics that have a "Merke" box; topics without one never show. */
export function sheetCatalogue(chapters: readonly Chapter[]): SheetGroup[] {
  return chapters.map((chapter) => ({
    chapter,
    topics: chapter.topics
      .map((topic) => ({ topic, merke: merkeOf(topic.explain) }))
      .filter((entry) => entry.merke !== ''),
  }));
}

/** The groups of the sheet: topics switched on, chapters left out that keep none. */
export function sheetGroups(catalogue: readonly SheetGroup[], off: OffMap): SheetGroup[] {
  return catalogue
    .map((group) => ({ ...group, topics: group.topics.filter(({ topic }) => !off[topic.id]) }))
    .filter((group) => group.topics.length > 0);
}

export function chapterChoice(group: SheetGroup, off: OffMap): ChapterChoice {
  const on = group.topics.filter(({ topic }) => !off[topic.id]).length;
  return on === 0 ? 'none' : on === group.topics.length ? 'all' : 'some';
}

/** The map with the given topics switched on or off; switched on keeps the key with false. */
export function switchTopics(off: OffMap, topics: readonly TopicId[], on: boolean): OffMap {
  return { ...off, ...Object.fromEntries(topics.map((id) => [id, !on])) };
}
