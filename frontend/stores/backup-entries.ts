// What a backup entry must look like before the merge writes it. A backup file is outside
// input: anything can stand in it, so every entry is checked on its own and an entry that
// does not fit is skipped, never written.
import type { CardProgress, ExerciseState, NoteRecord, OwnCard } from './records';
import { isPlainObject } from './device-storage';
import { isTimeStamp } from './time-order';

// The longest texts either store accepts (the database server refuses longer ones); the app's
// own input fields never produce longer ones.
export const MAX_KEY_LENGTH = 200;
export const MAX_TOPIC_LENGTH = 40;
export const MAX_CARD_SIDE_LENGTH = 4000;
export const MAX_NOTE_LENGTH = 20000;

const TOP_BOX = 5;

function isText(value: unknown, maxLength: number): value is string {
  return typeof value === 'string' && value.length <= maxLength;
}

/**
 * A key that can be stored: a non-empty text of bounded length that names nothing an object
 * already has ("__proto__", "constructor", "toString" …), so it can never reach a prototype.
 */
export function isSafeKey(key: unknown): key is string {
  return (
    typeof key === 'string' &&
    key.length > 0 &&
    key.length <= MAX_KEY_LENGTH &&
    !(key in Object.prototype)
  );
}

export function isValidProgress(value: unknown): value is CardProgress {
  return (
    isPlainObject(value) &&
    Number.isInteger(value.box) &&
    (value.box as number) >= 1 &&
    (value.box as number) <= TOP_BOX &&
    isTimeStamp(value.reviewed)
  );
}

export function isValidExercise(value: unknown): value is ExerciseState {
  return (
    isPlainObject(value) &&
    (value.status === 'erledigt' || value.status === 'unsicher') &&
    isTimeStamp(value.updated)
  );
}

export function isValidNote(value: unknown): value is NoteRecord {
  return isPlainObject(value) && isText(value.text, MAX_NOTE_LENGTH) && isTimeStamp(value.updated);
}

export function isValidOwnCard(value: unknown): value is OwnCard {
  return (
    isPlainObject(value) &&
    isSafeKey(value.id) &&
    isText(value.topic, MAX_TOPIC_LENGTH) &&
    isText(value.q, MAX_CARD_SIDE_LENGTH) &&
    isText(value.a, MAX_CARD_SIDE_LENGTH) &&
    isTimeStamp(value.created)
  );
}

/** The entries of a map whose key is safe and whose value passes `isValid`, and how many did not. */
export function validEntries<T>(
  map: Readonly<Record<string, unknown>>,
  isValid: (value: unknown) => value is T,
): { entries: [string, T][]; skipped: number } {
  const entries: [string, T][] = [];
  let skipped = 0;
  for (const [key, value] of Object.entries(map)) {
    if (isSafeKey(key) && isValid(value)) entries.push([key, value]);
    else skipped++;
  }
  return { entries, skipped };
}
