import type { ChapterId, TopicId } from '$lib/content/types';
import {
  groupKeys,
  groupsForTarget,
  sheetTaskKey,
  tasksForTarget,
  type ExerciseKey,
  type ExerciseStatus,
} from '$lib/exercises/exercise-catalog';

export interface ExerciseStats {
  /** Sheet tasks filed under the id. */
  et: number;
  /** Distinct book-exercise keys of the groups filed under the id. */
  books: number;
  /** Counted exercises: the sheet tasks when there are any, else the book exercises. */
  total: number;
  done: number;
}

/** The numbers behind an id's "✎ Übungen" button. */
export function exerciseStats(
  id: TopicId | ChapterId,
  statusOf: (key: ExerciseKey) => ExerciseStatus,
): ExerciseStats {
  const sheetKeys = tasksForTarget(id).map((task) => sheetTaskKey(task.id));
  const bookKeys = [...new Set(groupsForTarget(id).flatMap(groupKeys))];
  const counted = sheetKeys.length > 0 ? sheetKeys : bookKeys;
  return {
    et: sheetKeys.length,
    books: bookKeys.length,
    total: counted.length,
    done: counted.filter((key) => statusOf(key) === 'erledigt').length,
  };
}
