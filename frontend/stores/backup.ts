// The backup file: the whole learning state of one pair of stores as one JSON text, and the
// merge that adds such a state into another pair without duplicates, the newer copy of an
// entry winning. A restore, the take-over of the browser's data into a profile and the copy of
// a profile onto the device all use the same merge.
import type { ProgressStore, UserData } from './contracts';
import {
  isValidExercise,
  isValidNote,
  isValidOwnCard,
  isValidProgress,
  validEntries,
} from './backup-entries';
import { isPlainObject } from './device-storage';
import {
  isStoredNoteText,
  type ExerciseMap,
  type NoteMap,
  type OwnCard,
  type ProgressMap,
} from './records';
import { isLater } from './time-order';

export const BACKUP_APP = 'Zahlenhain';
export const BACKUP_VERSION = 1;
export const NOT_A_BACKUP = 'Keine Zahlenhain-Sicherung';
export const BACKUP_MEDIA_TYPE = 'application/json';

/**
 * Files and collections beyond these sizes are no backup of this app (a full one is well under
 * a megabyte) and are refused before anything is written: every write of a device store
 * rewrites its whole collection, so a planted file of millions of entries would never finish.
 */
export const MAX_BACKUP_BYTES = 32 * 1024 * 1024;
export const MAX_BACKUP_ENTRIES = 20000;

export interface BackupFile {
  app: typeof BACKUP_APP;
  version: typeof BACKUP_VERSION;
  /** ISO-8601 UTC time of the export */
  exported: string;
  progress: ProgressMap;
  exercises: ExerciseMap;
  notes: NoteMap;
  ownCards: OwnCard[];
}

/** What a merge wrote, and how many entries of the backup it skipped as invalid. */
export interface MergeCounts {
  cards: number;
  exercises: number;
  notes: number;
  ownCards: number;
  skipped: number;
}

export async function exportBackup(
  progressStore: ProgressStore,
  userData: UserData,
): Promise<BackupFile> {
  const [progress, exercises, notes, ownCards] = await Promise.all([
    progressStore.load(),
    userData.loadExercises(),
    userData.loadNotes(),
    userData.loadOwnCards(),
  ]);
  return {
    app: BACKUP_APP,
    version: BACKUP_VERSION,
    exported: new Date().toISOString(),
    progress,
    exercises,
    notes,
    ownCards,
  };
}

/** The file's text: JSON indented by one space per level. */
export function backupText(backup: BackupFile): string {
  return JSON.stringify(backup, null, 1);
}

/**
 * "zahlenhain-<name>-<YYYY-MM-DD>.json" with the profile's name, or "browser" when nobody is
 * signed in. The name keeps only letters, digits, "." and "_"; any other run of characters
 * becomes one "-", so no name can reach a folder, a device name or a character a file system
 * refuses.
 */
export function backupFileName(profileName: string | null, exportedAt: string): string {
  const safe = (profileName ?? 'browser')
    .normalize('NFC')
    .replace(/[^\p{L}\p{N}._]+/gu, '-')
    .replace(/^[-.]+|[-.]+$/g, '');
  return `zahlenhain-${safe || 'profil'}-${exportedAt.slice(0, 10)}.json`;
}

function collection<T extends object>(
  value: unknown,
  isShape: (value: unknown) => value is T,
  empty: T,
): T {
  if (value === undefined) return empty;
  if (!isShape(value) || Object.keys(value).length > MAX_BACKUP_ENTRIES) {
    throw new Error(NOT_A_BACKUP);
  }
  return value;
}

/**
 * Reads a backup file's text. Throws on text that is not JSON, and with "Keine
 * Zahlenhain-Sicherung" on JSON without the marker or with a collection of the wrong shape or
 * size. The entries are not checked here: the merge checks each one.
 */
export function parseBackup(text: string): BackupFile {
  const value: unknown = JSON.parse(text);
  if (!isPlainObject(value) || value.app !== BACKUP_APP || value.version !== BACKUP_VERSION) {
    throw new Error(NOT_A_BACKUP);
  }
  return {
    ...value,
    progress: collection(value.progress, isPlainObject, {}),
    exercises: collection(value.exercises, isPlainObject, {}),
    notes: collection(value.notes, isPlainObject, {}),
    ownCards: collection(value.ownCards, Array.isArray, []),
  } as BackupFile;
}

/** Reads and parses a chosen file; a file too large to be a backup is refused unread. */
export async function readBackupFile(file: Blob): Promise<BackupFile> {
  if (file.size > MAX_BACKUP_BYTES) throw new Error(NOT_A_BACKUP);
  return parseBackup(await file.text());
}

/** The map's own entry under the key; inherited members are never entries. */
function entryOf(map: Readonly<Record<string, unknown>>, key: string): unknown {
  return Object.hasOwn(map, key) ? map[key] : undefined;
}

/** A key that names an own card, with the backup's id replaced by the target's. */
function remapped(key: string, prefix: string, ids: ReadonlyMap<string, string>): string {
  if (!key.startsWith(prefix)) return key;
  return prefix + (ids.get(key.slice(prefix.length)) ?? key.slice(prefix.length));
}

const cardContent = (card: Pick<OwnCard, 'topic' | 'q' | 'a'>) =>
  JSON.stringify([card.topic, card.q, card.a]);

/**
 * Step 1: a backup card matches a target card with the same topic and texts, each target card
 * at most once, so a backup with two identical cards finds both again on its second restore.
 * Cards without a match are created. Answers the id map, backup id → target id.
 */
async function mergeOwnCards(
  cards: readonly unknown[],
  userData: UserData,
  counts: MergeCounts,
): Promise<Map<string, string>> {
  const unmatched = new Map<string, string[]>();
  for (const card of await userData.loadOwnCards()) {
    const content = cardContent(card);
    unmatched.set(content, [...(unmatched.get(content) ?? []), card.id]);
  }
  const ids = new Map<string, string>();
  for (const card of cards) {
    if (!isValidOwnCard(card) || ids.has(card.id)) {
      counts.skipped++;
      continue;
    }
    const match = unmatched.get(cardContent(card))?.shift();
    if (match !== undefined) {
      ids.set(card.id, match);
      continue;
    }
    const stored = await userData.saveOwnCard({ topic: card.topic, q: card.q, a: card.a });
    ids.set(card.id, stored.id);
    counts.ownCards++;
  }
  return ids;
}

/**
 * Adds the backup into the target stores, one write after the other. An entry is written when
 * the target has none (or one it cannot read) or an older one; equal times write nothing, so a
 * second restore of the same file writes nothing. Invalid entries are skipped and counted.
 * Rejects when a load or write of the target rejects; what was written until then stays.
 */
export function mergeBackup(
  backup: BackupFile,
  progressStore: ProgressStore,
  userData: UserData,
): Promise<MergeCounts> {
  // Device stores rewrite a whole collection on every write; in a batch they do so once.
  const batched = <T>(store: ProgressStore | UserData, work: () => Promise<T>) =>
    store.batch ? store.batch(work) : work();
  return batched(progressStore, () =>
    batched(userData, () => mergeInTurn(backup, progressStore, userData)),
  );
}

async function mergeInTurn(
  backup: BackupFile,
  progressStore: ProgressStore,
  userData: UserData,
): Promise<MergeCounts> {
  const counts: MergeCounts = { cards: 0, exercises: 0, notes: 0, ownCards: 0, skipped: 0 };
  const ids = await mergeOwnCards(backup.ownCards, userData, counts);

  const progress = validEntries(backup.progress, isValidProgress);
  counts.skipped += progress.skipped;
  const progressTarget: Record<string, unknown> = await progressStore.load();
  for (const [key, entry] of progress.entries) {
    const target = remapped(key, 'own:', ids);
    const held = entryOf(progressTarget, target);
    if (isValidProgress(held) && !isLater(entry.reviewed, held.reviewed)) continue;
    const written = { box: entry.box, reviewed: entry.reviewed };
    await progressStore.save(target, written);
    progressTarget[target] = written;
    counts.cards++;
  }

  const exercises = validEntries(backup.exercises, isValidExercise);
  counts.skipped += exercises.skipped;
  const exerciseTarget = await userData.loadExercises();
  for (const [key, entry] of exercises.entries) {
    const held = entryOf(exerciseTarget, key);
    if (isValidExercise(held) && !isLater(entry.updated, held.updated)) continue;
    await userData.saveExercise(key, entry.status);
    counts.exercises++;
  }

  const notes = validEntries(backup.notes, isValidNote);
  counts.skipped += notes.skipped;
  const noteTarget: Record<string, unknown> = await userData.loadNotes();
  for (const [key, entry] of notes.entries) {
    const target = remapped(key, 'card:own:', ids);
    const held = entryOf(noteTarget, target);
    if (isValidNote(held) && !isLater(entry.updated, held.updated)) continue;
    // A blank note deletes; where there is nothing to delete, it writes nothing.
    if (!isStoredNoteText(entry.text) && held === undefined) continue;
    await userData.saveNote(target, entry.text);
    if (isStoredNoteText(entry.text)) noteTarget[target] = entry;
    else delete noteTarget[target];
    counts.notes++;
  }
  return counts;
}
