// The four kinds of learning records, the maps that hold them, and the two rules that
// every store applies the same way when it records a change.

/** ISO-8601 UTC text, e.g. 2026-09-04T08:15:30.123Z. */
export type TimeStamp = string;

/** "<section label>#<position>" for a built-in card, "own:" + id for an own card. */
export type CardKey = string;
/** "et:" + sheet task id, or book id + ":" + item label. */
export type ExerciseKey = string;
/** "topic:" + topic or chapter id, or "card:" + card key. */
export type NoteKey = string;

export interface CardProgress {
  /** 1 to 5 */
  box: number;
  reviewed: TimeStamp;
}

/** What is stored; "offen" is the absence of an entry. */
export type StoredExerciseStatus = 'erledigt' | 'unsicher';
export type ExerciseStatus = 'offen' | StoredExerciseStatus;

export interface ExerciseState {
  status: StoredExerciseStatus;
  updated: TimeStamp;
}

export interface NoteRecord {
  /** as typed, not trimmed */
  text: string;
  updated: TimeStamp;
}

export interface OwnCardInput {
  /** topic or chapter id the card belongs to */
  topic: string;
  q: string;
  a: string;
}

export interface OwnCard extends OwnCardInput {
  id: string;
  created: TimeStamp;
}

export type ProgressMap = Record<CardKey, CardProgress>;
export type ExerciseMap = Record<ExerciseKey, ExerciseState>;
export type NoteMap = Record<NoteKey, NoteRecord>;

/** True when a note text would be stored rather than delete the note. */
export function isStoredNoteText(text: string): boolean {
  return text.trim() !== '';
}

// A save changes the page's copy and the device's copy the same way, so both use these.

/** Records the status with the current time, or deletes the entry for null. */
export function putExercise(
  map: ExerciseMap,
  key: ExerciseKey,
  status: StoredExerciseStatus | null,
): void {
  if (status) map[key] = { status, updated: new Date().toISOString() };
  else delete map[key];
}

/** Records the text with the current time, or deletes the note for a blank text. */
export function putNote(map: NoteMap, key: NoteKey, text: string): void {
  if (isStoredNoteText(text)) map[key] = { text, updated: new Date().toISOString() };
  else delete map[key];
}
