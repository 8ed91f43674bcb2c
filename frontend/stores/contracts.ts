// The two store contracts. The device stores of this folder and the server stores of the
// online mode both keep them; pages never care which one answers.
import type {
  CardKey,
  CardProgress,
  ExerciseKey,
  ExerciseMap,
  NoteKey,
  NoteMap,
  OwnCard,
  OwnCardInput,
  ProgressMap,
  StoredExerciseStatus,
} from './records';

export interface ProgressStore {
  load(): Promise<ProgressMap>;
  save(cardKey: CardKey, progress: CardProgress): Promise<void>;
  reset(): Promise<void>;
  removeMany(cardKeys: readonly CardKey[]): Promise<void>;
  /** Where a store has it: the writes made during `work` are stored together at its end. */
  batch?<T>(work: () => Promise<T>): Promise<T>;
}

export interface UserData {
  loadExercises(): Promise<ExerciseMap>;
  /** null deletes the entry */
  saveExercise(key: ExerciseKey, status: StoredExerciseStatus | null): Promise<void>;
  removeExercises(keys: readonly ExerciseKey[]): Promise<void>;
  loadNotes(): Promise<NoteMap>;
  /** a text that is blank after trimming deletes the note */
  saveNote(key: NoteKey, text: string): Promise<void>;
  loadOwnCards(): Promise<OwnCard[]>;
  saveOwnCard(card: OwnCardInput, id?: string): Promise<OwnCard>;
  removeOwnCard(id: string): Promise<void>;
  /** Where a store has it: the writes made during `work` are stored together at its end. */
  batch?<T>(work: () => Promise<T>): Promise<T>;
}
