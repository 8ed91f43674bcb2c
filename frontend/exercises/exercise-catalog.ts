// The exercise sheet and the reading list as read-only data, with the lookups and the key
// builders that every exercise view uses.
import type { ChapterId, TopicId } from '$lib/content/types';
import { bookGroups, textbooks } from './books';
import type { ExerciseKey } from '$lib/stores/records';
import { sheetTasks } from './sheet';
import type { Book, BookGroup, SheetTask } from './types';

export { a4PageSize, sheetSectionTitles, sheetTasks } from './sheet';
export { bookGroups, textbooks } from './books';
export type { Book, BookGroup, ClipRect, SheetTask } from './types';
export type { ExerciseKey, ExerciseState, ExerciseStatus } from '$lib/stores/records';

export function bookById(id: string): Book | undefined {
  return textbooks.find((book) => book.id === id);
}

export function bookItemKey(bookId: string, item: string): ExerciseKey {
  return `${bookId}:${item}`;
}

export function sheetTaskKey(taskId: string): ExerciseKey {
  return `et:${taskId}`;
}

/** One key per item in item order; a label listed twice keeps both keys. */
export function groupKeys(group: BookGroup): ExerciseKey[] {
  return group.items.map((item) => bookItemKey(group.book, item));
}

/** Groups filed under exactly this id; a chapter id does not reach the groups of its topics. */
export function groupsForTarget(id: TopicId | ChapterId): BookGroup[] {
  return bookGroups.filter((group) => group.targets.includes(id));
}

/** Sheet tasks filed under exactly this id, in catalogue order. */
export function tasksForTarget(id: TopicId | ChapterId): SheetTask[] {
  return sheetTasks.filter((task) => task.target === id);
}
