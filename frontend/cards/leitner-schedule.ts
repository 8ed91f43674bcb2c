// The five-box rhythm: a known card moves up one box and rests longer before it is due again.
import type { CardProgress } from '$lib/stores/records';

export const DAY_MS = 86_400_000;

/**
 * Rest in days per box 1 to 5. Box 1 is due at once, so a card graded "Nochmal" comes back
 * within the same round; the steps roughly double, as in the classic card box.
 */
export const BOX_INTERVAL_DAYS: readonly number[] = [0, 1, 3, 7, 16];

export const BOX_LABELS: readonly string[] = ['neu / nochmal', 'fast', 'geht', 'gut', 'sitzt'];

export const TOP_BOX = 5;

/** An entry as it may come from a backup file or a server: nothing about it is taken on trust. */
export type StoredProgress = Partial<Record<keyof CardProgress, unknown>> | null | undefined;

function isKeptBox(box: unknown): box is number {
  return Number.isInteger(box) && (box as number) >= 1 && (box as number) <= TOP_BOX;
}

function reviewedTime(progress: StoredProgress): number {
  return typeof progress?.reviewed === 'string' ? Date.parse(progress.reviewed) : NaN;
}

/** The card's box: 1 without an entry; a box outside 1 to 5 is clamped into that range. */
export function boxOf(progress: StoredProgress): number {
  const box = progress?.box;
  if (typeof box !== 'number' || Number.isNaN(box)) return 1;
  return Math.min(TOP_BOX, Math.max(1, Math.floor(box)));
}

/**
 * When the card is due, in milliseconds since 1970: 0 without an entry, and 0 for an entry
 * whose box or time cannot be read, so such a card is due rather than never due.
 */
export function dueAt(progress: StoredProgress): number {
  if (!progress) return 0;
  const reviewed = reviewedTime(progress);
  if (!isKeptBox(progress.box) || Number.isNaN(reviewed)) return 0;
  return reviewed + BOX_INTERVAL_DAYS[progress.box - 1] * DAY_MS;
}

export function isDue(progress: StoredProgress, now: number = Date.now()): boolean {
  return dueAt(progress) <= now;
}

/** "heute", "morgen" or "in n Tagen", counting started days: two hours ahead is "morgen". */
export function dueText(time: number, now: number = Date.now()): string {
  const days = Math.ceil((time - now) / DAY_MS);
  if (days <= 0) return 'heute';
  if (days === 1) return 'morgen';
  return `in ${days} Tagen`;
}
