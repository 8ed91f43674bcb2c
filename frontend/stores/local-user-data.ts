import { browserStorage, isPlainObject, type DeviceStorage } from './device-storage';
import { JsonValues } from './json-values';
import {
  putExercise,
  putNote,
  type ExerciseKey,
  type ExerciseMap,
  type NoteKey,
  type NoteMap,
  type OwnCard,
  type OwnCardInput,
  type StoredExerciseStatus,
} from './records';
import type { UserData } from './contracts';

export const EXERCISES_KEY = 'zahlenhain:exercises:v1';
export const NOTES_KEY = 'zahlenhain:notes:v1';
export const OWN_CARDS_KEY = 'zahlenhain:owncards:v1';

/** "l", the time in base 36, then up to four random base-36 characters. */
export function localOwnCardId(): string {
  return 'l' + Date.now().toString(36) + Math.random().toString(36).slice(2, 6);
}

function isCardList(value: unknown): value is OwnCard[] {
  return Array.isArray(value);
}

/** Exercise states, notes and own cards on the device, one JSON value per kind. */
export class LocalUserData implements UserData {
  readonly #values: JsonValues;

  constructor(storage: () => DeviceStorage | null = browserStorage) {
    this.#values = new JsonValues(storage);
  }

  async loadExercises(): Promise<ExerciseMap> {
    return this.#values.copy(EXERCISES_KEY, isPlainObject, () => ({})) as ExerciseMap;
  }

  async saveExercise(key: ExerciseKey, status: StoredExerciseStatus | null): Promise<void> {
    const map = this.#readMap(EXERCISES_KEY) as ExerciseMap;
    putExercise(map, key, status);
    this.#write(EXERCISES_KEY, map);
  }

  async removeExercises(keys: readonly ExerciseKey[]): Promise<void> {
    const map = this.#readMap(EXERCISES_KEY);
    for (const key of keys) delete map[key];
    this.#write(EXERCISES_KEY, map);
  }

  async loadNotes(): Promise<NoteMap> {
    return this.#values.copy(NOTES_KEY, isPlainObject, () => ({})) as NoteMap;
  }

  async saveNote(key: NoteKey, text: string): Promise<void> {
    const map = this.#readMap(NOTES_KEY) as NoteMap;
    putNote(map, key, text);
    this.#write(NOTES_KEY, map);
  }

  async loadOwnCards(): Promise<OwnCard[]> {
    return this.#values.copy(OWN_CARDS_KEY, isCardList, () => []);
  }

  async saveOwnCard(card: OwnCardInput, id?: string): Promise<OwnCard> {
    const cards = this.#readCards();
    const index = id === undefined ? -1 : cards.findIndex((c) => c.id === id);
    const found = index >= 0 ? cards[index] : undefined;
    // Member order topic, q, a, id, created is the stored format.
    const stored: OwnCard = {
      topic: card.topic,
      q: card.q,
      a: card.a,
      id: found?.id ?? localOwnCardId(),
      created: found?.created ?? new Date().toISOString(),
    };
    if (found) cards[index] = stored;
    else cards.push(stored);
    this.#write(OWN_CARDS_KEY, cards);
    return stored;
  }

  async removeOwnCard(id: string): Promise<void> {
    const cards = this.#readCards().filter((c) => c.id !== id);
    this.#write(OWN_CARDS_KEY, cards);
  }

  /** Many changes, stored together once they are done. */
  batch<T>(work: () => Promise<T>): Promise<T> {
    return this.#values.batch(work);
  }

  #readMap(key: string): Record<string, unknown> {
    return this.#values.read(key, isPlainObject, () => ({}));
  }

  #readCards(): OwnCard[] {
    return this.#values.read(OWN_CARDS_KEY, isCardList, () => []);
  }

  #write(key: string, value: unknown): void {
    this.#values.write(key, value);
  }
}
