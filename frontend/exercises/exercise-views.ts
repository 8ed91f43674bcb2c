// What the exercise views show for a choice of filters: the sheet's sections, the book groups
// per chapter and topic, the keys the progress line counts, and the chips of a group.
import { courseChapters } from '$lib/content/course';
import type { Chapter, ChapterId, Topic, TopicId } from '$lib/content/types';
import {
  bookGroups,
  groupKeys,
  groupsForTarget,
  sheetSectionTitles,
  sheetTaskKey,
  sheetTasks,
  type BookGroup,
  type ExerciseKey,
  type ExerciseStatus,
  type SheetTask,
} from './exercise-catalog';

export type StatusOf = (key: ExerciseKey) => ExerciseStatus;
export type ExerciseView = 'blatt' | 'buecher';
export type ChapterFilter = 'all' | ChapterId;
/** "all" or a book id. */
export type BookFilter = string;
/** Empty shows every status. */
export type StatusFilter = '' | ExerciseStatus;

export interface ExerciseFilters {
  chapter: ChapterFilter;
  book: BookFilter;
  status: StatusFilter;
}

const chapterById = new Map<ChapterId | TopicId, Chapter>(
  courseChapters.flatMap((chapter) => [
    [chapter.id, chapter] as const,
    ...chapter.topics.map((topic) => [topic.id, chapter] as const),
  ]),
);

/** The chapter that is the id or holds it as a topic. */
export function chapterOf(id: ChapterId | TopicId): Chapter | undefined {
  return chapterById.get(id);
}

/** The topic of the id; none for a chapter id. */
export function topicOf(id: ChapterId | TopicId): Topic | undefined {
  return chapterOf(id)?.topics.find((topic) => topic.id === id);
}

export function filterByBook(groups: readonly BookGroup[], book: BookFilter): BookGroup[] {
  return book === 'all' ? [...groups] : groups.filter((group) => group.book === book);
}

/** The keys of all items of the groups, each once, in first-seen order. */
export function keysOfGroups(groups: readonly BookGroup[]): ExerciseKey[] {
  return [...new Set(groups.flatMap(groupKeys))];
}

/** "erledigt" counts as done, "unsicher" apart; everything else is open. */
export function countStatus(keys: readonly ExerciseKey[], statusOf: StatusOf) {
  let done = 0;
  let unsure = 0;
  for (const key of keys) {
    const status = statusOf(key);
    if (status === 'erledigt') done++;
    else if (status === 'unsicher') unsure++;
  }
  return { done, unsure };
}

const passesChapter = (id: ChapterId | TopicId, chapter: ChapterFilter) =>
  chapter === 'all' || chapterOf(id)?.id === chapter;

/** The keys the progress line counts; the status filter never changes them. */
export function summaryKeys(view: ExerciseView, filters: ExerciseFilters): ExerciseKey[] {
  if (view === 'blatt') {
    return sheetTasks
      .filter((task) => passesChapter(task.target, filters.chapter))
      .map((task) => sheetTaskKey(task.id));
  }
  const groups = filterByBook(bookGroups, filters.book).filter(
    (group) =>
      filters.chapter === 'all' ||
      group.targets.some((target) => chapterOf(target)?.id === filters.chapter),
  );
  return keysOfGroups(groups);
}

export interface SheetSection {
  sec: string;
  title: string;
  tasks: SheetTask[];
}

/** The sections with their visible tasks, in section order; sections without one left out. */
export function sheetSections(filters: ExerciseFilters, statusOf: StatusOf): SheetSection[] {
  const visible = sheetTasks.filter(
    (task) =>
      passesChapter(task.target, filters.chapter) &&
      (!filters.status || statusOf(sheetTaskKey(task.id)) === filters.status),
  );
  return Object.entries(sheetSectionTitles)
    .map(([sec, title]) => ({ sec, title, tasks: visible.filter((task) => task.sec === sec) }))
    .filter((section) => section.tasks.length > 0);
}

export interface BookChapter {
  chapter: Chapter;
  /** Groups filed under the chapter as a whole. */
  own: BookGroup[];
  topics: { topic: Topic; groups: BookGroup[] }[];
  keys: ExerciseKey[];
}

/**
 * Per chapter the groups of the chapter and of each topic; a group filed under two topics of
 * one chapter stands under the first of them only, one filed in two chapters stands in both.
 */
export function bookChapters(filters: ExerciseFilters): BookChapter[] {
  const chapters =
    filters.chapter === 'all'
      ? courseChapters
      : courseChapters.filter((chapter) => chapter.id === filters.chapter);
  return chapters
    .map((chapter) => {
      const placed = new Set<BookGroup>();
      const take = (id: ChapterId | TopicId) => {
        const groups = filterByBook(groupsForTarget(id), filters.book).filter(
          (g) => !placed.has(g),
        );
        for (const group of groups) placed.add(group);
        return groups;
      };
      const own = take(chapter.id);
      const topics = chapter.topics
        .map((topic) => ({ topic, groups: take(topic.id) }))
        .filter((entry) => entry.groups.length > 0);
      return { chapter, own, topics, keys: keysOfGroups([...placed]) };
    })
    .filter((entry) => entry.keys.length > 0);
}

/** The groups that have no place in the course; shown only without a chapter filter. */
export function unplacedGroups(filters: ExerciseFilters): BookGroup[] {
  if (filters.chapter !== 'all') return [];
  return filterByBook(bookGroups, filters.book).filter((group) => group.targets.length === 0);
}

/** The items of a group whose status equals `only`, or all of them. */
export function visibleItems(group: BookGroup, only: StatusFilter, statusOf: StatusOf): string[] {
  if (!only) return [...group.items];
  const keys = groupKeys(group);
  return group.items.filter((_, i) => statusOf(keys[i]) === only);
}
