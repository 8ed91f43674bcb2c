// The rules of a study round as plain functions over the cards and their progress.
import type { CardKey, CardProgress, ProgressMap } from '$lib/stores/records';
import { boxOf, isDue, TOP_BOX, type StoredProgress } from './leitner-schedule';
import type { StudyCard } from './types';

/** Which cards a round draws from: the due ones, or all of the chapter chip. */
export type Selection = 'due' | 'all';

/** A card graded "Nochmal" comes back after this many other cards, so it is seen again soon but not at once. */
export const AGAIN_GAP = 3;

/** Fisher–Yates, in place: every order is equally likely for a uniform `random` in [0, 1). */
export function shuffle<T>(items: T[], random: () => number): T[] {
  for (let i = items.length - 1; i > 0; i--) {
    const j = Math.floor(random() * (i + 1));
    [items[i], items[j]] = [items[j], items[i]];
  }
  return items;
}

export interface RoundOptions {
  selection: Selection;
  size: number;
  now: number;
  random: () => number;
}

/** The cards of a new round: lower boxes first, shuffled within each box, at most `size`. */
export function buildRound(
  cards: readonly StudyCard[],
  progress: ProgressMap,
  { selection, size, now, random }: RoundOptions,
): CardKey[] {
  const buckets: CardKey[][] = Array.from({ length: TOP_BOX }, () => []);
  for (const card of cards) {
    const entry = progress[card.id];
    if (selection === 'all' || isDue(entry, now)) buckets[boxOf(entry) - 1].push(card.id);
  }
  return buckets.flatMap((bucket) => shuffle(bucket, random)).slice(0, Math.max(0, size));
}

/** A known card moves up one box (at most the top box); one not known goes back to box 1. */
export function gradedProgress(
  previous: StoredProgress,
  known: boolean,
  now: number,
): CardProgress {
  return {
    box: known ? Math.min(TOP_BOX, boxOf(previous) + 1) : 1,
    reviewed: new Date(now).toISOString(),
  };
}

/** The queue with the card put back after the next `AGAIN_GAP` cards, or last when fewer are left. */
export function requeue(queue: readonly CardKey[], key: CardKey): CardKey[] {
  const at = Math.min(AGAIN_GAP, queue.length);
  return [...queue.slice(0, at), key, ...queue.slice(at)];
}
