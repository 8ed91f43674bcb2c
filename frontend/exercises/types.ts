import type { ChapterId, TopicId } from '$lib/content/types';

/** Page (1-based, of the exercise-sheet PDF), top and bottom edge in points above the page's bottom edge. */
export type ClipRect = readonly [page: number, top: number, bottom: number];

export interface SheetTask {
  /** Section label and letter joined, "1.5k". */
  readonly id: string;
  readonly sec: string;
  readonly letter: string;
  /** Topic under which the task is shown; a chapter id for a task about the chapter as a whole. */
  readonly target: TopicId | ChapterId;
  /** Where the task text stands, in reading order (1 or 2 rectangles). */
  readonly task: readonly ClipRect[];
  /** Where the worked solution stands, in reading order (1 to 5 rectangles). */
  readonly sol: readonly ClipRect[];
}

export interface Book {
  readonly id: string;
  /** Label under which the book appears in filters and group heads. */
  readonly author: string;
  readonly title: string;
}

export interface BookGroup {
  /** Id of the book. */
  readonly book: string;
  readonly title: string;
  /** Topic or chapter ids the group is filed under; empty when it has no place in the course. */
  readonly targets: readonly (TopicId | ChapterId)[];
  /** Exercise labels as the book prints them. */
  readonly items: readonly string[];
}
