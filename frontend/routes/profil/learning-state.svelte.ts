// What the learning-status page does besides showing figures: its copy of the card progress,
// the two-click resets of a chapter, the backup download, the restore and the take-over of
// the browser's data into a profile, each with the sentence the page shows afterwards.
import type { ProgressStore, UserData } from '$lib/stores/contracts';
import {
  BACKUP_MEDIA_TYPE,
  backupFileName,
  backupText,
  exportBackup,
  mergeBackup,
  readBackupFile,
  type BackupFile,
  type MergeCounts,
} from '$lib/stores/backup';
import type { ExerciseKey, ProgressMap } from '$lib/stores/records';
import { ArmedConfirmation } from '$lib/shell/two-click.svelte';
import type { ChapterStatus } from './learning-stats';

export const PROGRESS_LOAD_FAILED = 'Fortschritt konnte nicht geladen werden.';
export const NOT_A_VALID_BACKUP = 'Die Datei ist keine gültige Zahlenhain-Sicherung.';
export const RESTORE_STORE_FAILED =
  'Die Sicherung konnte nicht vollständig gespeichert werden. Was bis dahin eingelesen war, bleibt erhalten; versuch es noch einmal.';
export const TAKE_OVER_FAILED = 'Übernehmen fehlgeschlagen. Ist die Datenbank erreichbar?';
export const CARD_RESET_FAILED =
  'Karteikarten konnten nicht zurückgesetzt werden. Ist die Datenbank erreichbar?';
export const EXERCISE_RESET_FAILED =
  'Übungsstatus konnte nicht zurückgesetzt werden. Ist die Datenbank erreichbar?';
export const DOWNLOAD_FAILED =
  'Die Sicherung konnte nicht erstellt werden. Ist die Datenbank erreichbar?';

/** The account's selectors, read at the moment of each use. */
export interface AccountView {
  readonly profile: { readonly name: string } | null;
  readonly store: ProgressStore;
  readonly userData: UserData;
  readonly localStore: ProgressStore;
  readonly localUserData: UserData;
}

export interface LearningView {
  resetExercises(keys: readonly ExerciseKey[]): Promise<boolean>;
  reload(): Promise<void>;
}

export type Download = (text: string, name: string, type: string) => void;

function countsText(counts: MergeCounts): string {
  const written = `${counts.cards} Kartenstände, ${counts.exercises} Aufgaben, ${counts.notes} Notizen, ${counts.ownCards} eigene Karten.`;
  if (counts.skipped === 0) return written;
  const skipped =
    counts.skipped === 1
      ? '1 ungültiger Eintrag wurde übersprungen.'
      : `${counts.skipped} ungültige Einträge wurden übersprungen.`;
  return `${written} ${skipped}`;
}

export class LearningStatePage {
  /** The card progress of the store that owns it now; empty until the first load. */
  progress = $state.raw<ProgressMap>({});
  success = $state('');
  error = $state('');
  busy = $state(false);
  readonly confirmation = new ArmedConfirmation();

  readonly #account: AccountView;
  readonly #learning: LearningView;
  readonly #download: Download;
  #gen = 0;
  #gone = false;

  constructor(account: AccountView, learning: LearningView, download: Download) {
    this.#account = account;
    this.#learning = learning;
    this.#download = download;
  }

  /** A load overtaken by a newer one, or finished after the page went, changes nothing. */
  async loadProgress(): Promise<void> {
    const gen = ++this.#gen;
    try {
      const progress = await this.#account.store.load();
      if (gen !== this.#gen || this.#gone) return;
      this.progress = progress;
      if (this.error === PROGRESS_LOAD_FAILED) this.error = '';
    } catch {
      // the sentence of a failed restore or take-over says more, and stays
      if (gen === this.#gen && !this.#gone && !this.error) this.error = PROGRESS_LOAD_FAILED;
    }
  }

  #clearTexts(): void {
    this.success = '';
    this.error = '';
  }

  /** A reset button was clicked: the first click arms it, the second resets. */
  async resetClicked(kind: 'cards' | 'ex', chapter: ChapterStatus): Promise<void> {
    if (!this.confirmation.confirm(`${kind}:${chapter.chapter.id}`)) return;
    if (kind === 'cards') await this.#resetCards(chapter);
    else await this.#resetExercises(chapter);
  }

  async #resetCards(chapter: ChapterStatus): Promise<void> {
    this.#clearTexts();
    const ids = chapter.cards.map((card) => card.id);
    try {
      await this.#account.store.removeMany(ids);
    } catch {
      this.error = CARD_RESET_FAILED;
      return;
    }
    const progress = { ...this.progress };
    for (const id of ids) delete progress[id];
    this.progress = progress;
    this.success = `Karteikarten zurückgesetzt (${ids.length} Karten wieder in Fach 1).`;
  }

  async #resetExercises(chapter: ChapterStatus): Promise<void> {
    this.#clearTexts();
    const keys = [...chapter.sheetKeys, ...chapter.bookKeys];
    if (await this.#learning.resetExercises(keys)) {
      this.success = `Übungsstatus zurückgesetzt (${keys.length} Aufgaben wieder offen).`;
    } else {
      this.error = EXERCISE_RESET_FAILED;
    }
  }

  async download(): Promise<void> {
    let backup: BackupFile;
    try {
      backup = await exportBackup(this.#account.store, this.#account.userData);
    } catch {
      this.#clearTexts();
      this.error = DOWNLOAD_FAILED;
      return;
    }
    const name = backupFileName(this.#account.profile?.name ?? null, backup.exported);
    this.#download(backupText(backup), name, BACKUP_MEDIA_TYPE);
  }

  /** Reads the chosen file and merges it into the stores that own the data now. */
  async restore(file: Blob): Promise<void> {
    await this.#merging(async () => {
      let backup: BackupFile;
      try {
        backup = await readBackupFile(file);
      } catch {
        this.error = NOT_A_VALID_BACKUP;
        return;
      }
      try {
        const counts = await mergeBackup(backup, this.#account.store, this.#account.userData);
        this.success = `Importiert: ${countsText(counts)}`;
      } catch {
        this.error = RESTORE_STORE_FAILED;
      }
    });
  }

  /** Merges what was learned in this browser without a profile into the signed-in profile. */
  async takeOver(): Promise<void> {
    await this.#merging(async () => {
      try {
        const local = await exportBackup(this.#account.localStore, this.#account.localUserData);
        const counts = await mergeBackup(local, this.#account.store, this.#account.userData);
        this.success = `Aus diesem Browser übernommen: ${countsText(counts)}`;
      } catch {
        this.error = TAKE_OVER_FAILED;
      }
    });
  }

  /** One merge at a time; afterwards the page and every other view read what is stored now. */
  async #merging(merge: () => Promise<void>): Promise<void> {
    if (this.busy) return;
    this.busy = true;
    this.#clearTexts();
    try {
      await merge();
      await this.loadProgress();
      await this.#learning.reload();
    } finally {
      this.busy = false;
    }
  }

  dispose(): void {
    this.#gone = true;
    this.confirmation.disarm();
  }
}
