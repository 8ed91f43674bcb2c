// The figures of the learning-status page: boxes and due cards, done exercises, notes and own
// cards, overall, per chapter and per topic. Plain functions over the card list, the progress
// map and the status and note lookups, so the page and the tests compute them alike.
import { boxOf, isDue, TOP_BOX } from '$lib/cards/leitner-schedule';
import type { StudyCard } from '$lib/cards/types';
import { courseChapters } from '$lib/content/course';
import type { Chapter, Topic } from '$lib/content/types';
import {
  bookGroups,
  groupKeys,
  sheetTaskKey,
  sheetTasks,
  type BookGroup,
  type ExerciseKey,
} from '$lib/exercises/exercise-catalog';
import { countStatus, keysOfGroups, type StatusOf } from '$lib/exercises/exercise-views';
import type { NoteKey, ProgressMap } from '$lib/stores/records';

/** What the figures are computed from. */
export interface LearningSource {
  progress: Readonly<ProgressMap>;
  statusOf: StatusOf;
  noteOf: (key: NoteKey) => string;
  /** milliseconds since 1970 */
  now: number;
}

export interface LearningStats {
  /** cards per box 1 to 5 */
  boxes: number[];
  total: number;
  due: number;
  exDone: number;
  exUnsure: number;
  exTotal: number;
  notes: number;
  own: number;
}

export interface DoneCount {
  done: number;
  total: number;
}

export interface TopicRow {
  topic: Topic;
  cards: number;
  sitting: number;
  hasNote: boolean;
}

export interface ChapterStatus {
  chapter: Chapter;
  cards: StudyCard[];
  sheetKeys: ExerciseKey[];
  bookKeys: ExerciseKey[];
  stats: LearningStats;
  books: DoneCount;
  topics: TopicRow[];
}

export interface UnassignedRow {
  group: BookGroup;
  done: number;
  total: number;
}

/** A share in whole percent; 0 of nothing is 0. */
export function percent(value: number, total: number): number {
  return total === 0 ? 0 : Math.round((value / total) * 100);
}

function entryOf(progress: Readonly<ProgressMap>, key: string) {
  return Object.hasOwn(progress, key) ? progress[key] : undefined;
}

export function learningStats(
  cards: readonly StudyCard[],
  exerciseKeys: readonly ExerciseKey[],
  noteKeys: readonly NoteKey[],
  source: LearningSource,
): LearningStats {
  const boxes = Array.from({ length: TOP_BOX }, () => 0);
  let due = 0;
  let own = 0;
  for (const card of cards) {
    const entry = entryOf(source.progress, card.id);
    boxes[boxOf(entry) - 1]++;
    if (isDue(entry, source.now)) due++;
    if (card.own !== undefined) own++;
  }
  const exercises = countStatus(exerciseKeys, source.statusOf);
  return {
    boxes,
    total: cards.length,
    due,
    exDone: exercises.done,
    exUnsure: exercises.unsure,
    exTotal: exerciseKeys.length,
    notes: noteKeys.filter((key) => source.noteOf(key) !== '').length,
    own,
  };
}

function doneCount(keys: readonly ExerciseKey[], statusOf: StatusOf): DoneCount {
  return { done: countStatus(keys, statusOf).done, total: keys.length };
}

/** Every item of every book group, each key once. */
export const allBookKeys: readonly ExerciseKey[] = keysOfGroups(bookGroups);
export const allSheetKeys: readonly ExerciseKey[] = sheetTasks.map((task) => sheetTaskKey(task.id));

/** The whole learning state: all cards, all sheet tasks, every stored note. */
export function overallStatus(
  cards: readonly StudyCard[],
  noteKeys: readonly NoteKey[],
  source: LearningSource,
): { stats: LearningStats; books: DoneCount } {
  return {
    stats: learningStats(cards, allSheetKeys, noteKeys, source),
    books: doneCount(allBookKeys, source.statusOf),
  };
}

/** One block per chapter in course order; a card counts in the chapter its `ch` names. */
export function chapterStatuses(
  cards: readonly StudyCard[],
  source: LearningSource,
): ChapterStatus[] {
  return courseChapters.map((chapter, position) => {
    const places = new Set([chapter.id, ...chapter.topics.map((topic) => topic.id)]);
    const chapterCards = cards.filter((card) => card.ch === String(position + 1));
    const sheetKeys = sheetTasks
      .filter((task) => places.has(task.target))
      .map((task) => sheetTaskKey(task.id));
    const bookKeys = keysOfGroups(
      bookGroups.filter((group) => group.targets.some((target) => places.has(target))),
    );
    const noteKeys = [
      ...chapter.topics.map((topic) => `topic:${topic.id}`),
      `topic:${chapter.id}`,
      ...chapterCards.map((card) => `card:${card.id}`),
    ];
    const topics = chapter.topics.map((topic) => {
      const linked = chapterCards.filter((card) => card.link === topic.id);
      return {
        topic,
        cards: linked.length,
        sitting: linked.filter((card) => boxOf(entryOf(source.progress, card.id)) === TOP_BOX)
          .length,
        hasNote: source.noteOf(`topic:${topic.id}`) !== '',
      };
    });
    return {
      chapter,
      cards: chapterCards,
      sheetKeys,
      bookKeys,
      stats: learningStats(chapterCards, sheetKeys, noteKeys, source),
      books: doneCount(bookKeys, source.statusOf),
      topics,
    };
  });
}

/** The book groups that have no place in the course, with their done items. */
export function unassignedRows(statusOf: StatusOf): UnassignedRow[] {
  return bookGroups
    .filter((group) => group.targets.length === 0)
    .map((group) => ({ group, ...doneCount(groupKeys(group), statusOf) }));
}
