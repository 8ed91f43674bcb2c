import { RecordId, type Surreal } from 'surrealdb';
import type { UserData } from '$lib/stores/contracts';
import {
  isStoredNoteText,
  type ExerciseKey,
  type ExerciseMap,
  type ExerciseState,
  type NoteKey,
  type NoteMap,
  type NoteRecord,
  type OwnCard,
  type OwnCardInput,
  type StoredExerciseStatus,
} from '$lib/stores/records';
import { keyedBy, single, written } from './server-query';

const OWN_CARD_FIELDS = 'meta::id(id) AS id, topic, q, a, created';

/** An own card's record; its id is the key the server gave it, addressed without query text. */
const ownCardRecord = (id: string) => new RecordId('owncard', id);

/**
 * The signed-in profile's exercise states, notes and own cards on the server. Exercise states and
 * notes are keyed by the pair of the profile and the entry's key; own cards by the server.
 * Failures reject; the caller reports them.
 */
export class ServerUserData implements UserData {
  readonly db: Surreal;

  constructor(db: Surreal) {
    this.db = db;
  }

  async loadExercises(): Promise<ExerciseMap> {
    const rows = await single<({ key: ExerciseKey } & ExerciseState)[]>(
      this.db,
      'SELECT key, status, updated FROM exercise',
    );
    return keyedBy(rows, 'key');
  }

  async saveExercise(key: ExerciseKey, status: StoredExerciseStatus | null): Promise<void> {
    if (status === null) {
      await single(this.db, 'DELETE exercise:[$auth.id, $key]', { key });
      return;
    }
    await written(
      this.db,
      'UPSERT exercise:[$auth.id, $key] SET key = $key, status = $status, updated = time::now()',
      { key, status },
    );
  }

  async removeExercises(keys: readonly ExerciseKey[]): Promise<void> {
    await single(this.db, 'DELETE exercise WHERE key IN $keys', { keys: [...keys] });
  }

  async loadNotes(): Promise<NoteMap> {
    const rows = await single<({ key: NoteKey } & NoteRecord)[]>(
      this.db,
      'SELECT key, text, updated FROM note',
    );
    return keyedBy(rows, 'key');
  }

  async saveNote(key: NoteKey, text: string): Promise<void> {
    if (!isStoredNoteText(text)) {
      await single(this.db, 'DELETE note:[$auth.id, $key]', { key });
      return;
    }
    await written(
      this.db,
      'UPSERT note:[$auth.id, $key] SET key = $key, text = $text, updated = time::now()',
      { key, text },
    );
  }

  async loadOwnCards(): Promise<OwnCard[]> {
    return single<OwnCard[]>(this.db, `SELECT ${OWN_CARD_FIELDS} FROM owncard ORDER BY created`);
  }

  /** Without an id a new card; with one, that card (which must exist) gets the new texts. */
  async saveOwnCard(card: OwnCardInput, id?: string): Promise<OwnCard> {
    const vars = { topic: card.topic, q: card.q, a: card.a };
    const [stored] =
      id === undefined
        ? await written<OwnCard>(
            this.db,
            `CREATE owncard SET topic = $topic, q = $q, a = $a RETURN ${OWN_CARD_FIELDS}`,
            vars,
          )
        : await written<OwnCard>(
            this.db,
            `UPDATE $card SET topic = $topic, q = $q, a = $a RETURN ${OWN_CARD_FIELDS}`,
            { ...vars, card: ownCardRecord(id) },
          );
    return stored;
  }

  async removeOwnCard(id: string): Promise<void> {
    await single(this.db, 'DELETE $card', { card: ownCardRecord(id) });
  }
}
