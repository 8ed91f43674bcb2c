import { kap1 } from './kap1';
import { kap2 } from './kap2';
import { kap3 } from './kap3';
import { kap4 } from './kap4';
import { kap5 } from './kap5';
import { kap6 } from './kap6';
import { kap7 } from './kap7';
import { kap8 } from './kap8';
import type { Chapter, ChapterId, TopicId } from './types';

/** The eight chapters in course order; a chapter's number is its position plus 1. */
export const courseChapters: readonly Chapter[] = [kap1, kap2, kap3, kap4, kap5, kap6, kap7, kap8];

const chapterOfTopic = new Map<TopicId, ChapterId>(
  courseChapters.flatMap((chapter) =>
    chapter.topics.map((topic) => [topic.id, chapter.id] as const),
  ),
);

/** The chapter that holds a topic; "kap1" for anything that is not a topic id. */
export function topicChapter(id: TopicId): ChapterId {
  return chapterOfTopic.get(id) ?? 'kap1';
}
