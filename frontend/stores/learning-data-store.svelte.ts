import {
  putExercise,
  putNote,
  type ExerciseKey,
  type ExerciseMap,
  type ExerciseStatus,
  type NoteKey,
  type NoteMap,
  type OwnCard,
  type OwnCardInput,
  type StoredExerciseStatus,
} from './records';
import type { UserData } from './contracts';
import { KeyedQueue } from './keyed-queue';

export const LOAD_FAILED = 'Lerndaten konnten nicht geladen werden.';
export const SAVE_FAILED = 'Speichern fehlgeschlagen. Ist die Datenbank noch erreichbar?';
export const OWN_CARD_FAILED = 'Karte konnte nicht gespeichert werden.';

const NEXT_STATUS: Record<ExerciseStatus, StoredExerciseStatus | null> = {
  offen: 'erledigt',
  erledigt: 'unsicher',
  unsicher: null,
};

/**
 * Exercise states, notes and own cards as every page reads them. Writes are optimistic:
 * memory changes first, then the store that owns the data now is written; a failed write
 * sets `error` and keeps the new state. Writes of one exercise or one note land in the order
 * they were made, so a slow first write never overwrites a later one.
 */
export class LearningDataStore {
  exercises = $state<ExerciseMap>({});
  notes = $state<NoteMap>({});
  ownCards = $state<OwnCard[]>([]);
  loaded = $state(false);
  error = $state('');
  /** generation of the latest reload; only that one may change the state */
  gen = 0;

  readonly #userData: () => UserData;
  readonly #writes = new KeyedQueue();

  /** `userData` is asked anew for every load and write, so a change of profile takes effect at once. */
  constructor(userData: () => UserData) {
    this.#userData = userData;
  }

  async reload(): Promise<void> {
    const gen = ++this.gen;
    try {
      const data = this.#userData();
      const [exercises, notes, ownCards] = await Promise.all([
        data.loadExercises(),
        data.loadNotes(),
        data.loadOwnCards(),
      ]);
      if (gen !== this.gen) return;
      this.exercises = exercises;
      this.notes = notes;
      this.ownCards = ownCards;
      this.error = '';
    } catch {
      if (gen === this.gen) this.error = LOAD_FAILED;
    } finally {
      if (gen === this.gen) this.loaded = true;
    }
  }

  /**
   * Takes the write as a function, so one that throws before it returns a promise is caught
   * too. Answers whether the write succeeded.
   */
  async run(write: () => Promise<unknown>): Promise<boolean> {
    try {
      await write();
      this.error = '';
      return true;
    } catch {
      this.error = SAVE_FAILED;
      return false;
    }
  }

  /** The store is taken now, at the moment of the change; the write waits for earlier ones of the key. */
  #runInOrder(key: string, write: (data: UserData) => Promise<unknown>): Promise<boolean> {
    return this.run(() => {
      const data = this.#userData();
      return this.#writes.run(key, () => write(data));
    });
  }

  statusOf(key: ExerciseKey): ExerciseStatus {
    return this.exercises[key]?.status ?? 'offen';
  }

  cycleExercise(key: ExerciseKey): Promise<boolean> {
    return this.setExercise(key, NEXT_STATUS[this.statusOf(key)]);
  }

  setExercise(key: ExerciseKey, status: StoredExerciseStatus | null): Promise<boolean> {
    putExercise(this.exercises, key, status);
    return this.#runInOrder(`exercise ${key}`, (data) => data.saveExercise(key, status));
  }

  resetExercises(keys: readonly ExerciseKey[]): Promise<boolean> {
    for (const key of keys) delete this.exercises[key];
    return this.run(() => this.#userData().removeExercises(keys));
  }

  noteOf(key: NoteKey): string {
    return this.notes[key]?.text ?? '';
  }

  setNote(key: NoteKey, text: string): Promise<boolean> {
    putNote(this.notes, key, text);
    return this.#runInOrder(`note ${key}`, (data) => data.saveNote(key, text));
  }

  /** Not optimistic: the list changes only once the store has answered with the stored card. */
  async saveOwnCard(card: OwnCardInput, id?: string): Promise<OwnCard | null> {
    try {
      const stored = await this.#userData().saveOwnCard(card, id);
      const index = id === undefined ? -1 : this.ownCards.findIndex((c) => c.id === id);
      if (index >= 0) this.ownCards[index] = stored;
      else this.ownCards.push(stored);
      this.error = '';
      return stored;
    } catch {
      this.error = OWN_CARD_FAILED;
      return null;
    }
  }

  removeOwnCard(id: string): Promise<boolean> {
    this.ownCards = this.ownCards.filter((c) => c.id !== id);
    return this.run(() => this.#userData().removeOwnCard(id));
  }
}
