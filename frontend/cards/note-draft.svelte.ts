// The text in a note field and when it is saved: after a pause in typing, at once when the
// field loses the focus, and before the field goes away, its key changes or the page is hidden,
// so nothing typed in the last moment is lost.
import type { NoteKey } from '$lib/stores/records';

/** `tippt`: typed and not yet saved; `fehler`: the last save failed, the text is still unsaved. */
export type SaveState = '' | 'tippt' | 'gespeichert' | 'fehler';

/** A pause this long in typing saves the note: long enough not to save on every key. */
export const NOTE_DELAY_MS = 700;

export const NOTE_SAVE_FAILED =
  'Notiz konnte nicht gespeichert werden; dein Text bleibt hier stehen.';

export interface NoteStore {
  /** Answers whether the note was stored. */
  save(key: NoteKey, text: string): Promise<boolean>;
  stored(key: NoteKey): string;
}

export class NoteDraft {
  text = $state('');
  state = $state<SaveState>('');

  readonly #notes: NoteStore;
  #key: NoteKey;
  #timer: ReturnType<typeof setTimeout> | undefined;
  /** Counts inputs, so a save can tell whether the student typed on while it ran. */
  #edits = 0;
  #saving: { edits: number; done: Promise<void> } | null = null;

  constructor(key: NoteKey, notes: NoteStore) {
    this.#notes = notes;
    this.#key = key;
    this.text = notes.stored(key);
  }

  get key(): NoteKey {
    return this.#key;
  }

  get unsaved(): boolean {
    return this.state === 'tippt' || this.state === 'fehler';
  }

  /** A change of the stored note shows in the field, unless unsaved text is in it. */
  sync(stored: string): void {
    if (!this.unsaved) this.text = stored;
  }

  input(text: string): void {
    this.text = text;
    this.state = 'tippt';
    this.#edits++;
    clearTimeout(this.#timer);
    this.#timer = setTimeout(() => void this.flush(), NOTE_DELAY_MS);
  }

  /** Saves unsaved text now; does nothing when there is none or it is being saved already. */
  flush(): Promise<void> {
    clearTimeout(this.#timer);
    if (!this.unsaved) return Promise.resolve();
    if (this.#saving?.edits === this.#edits) return this.#saving.done;
    const key = this.#key;
    const edits = this.#edits;
    const done = this.#notes.save(key, this.text).then((stored) => {
      if (this.#saving?.done === done) this.#saving = null;
      // Another note is shown now, or newer text waits for its own save.
      if (key !== this.#key || edits !== this.#edits) return;
      this.state = stored ? 'gespeichert' : 'fehler';
    });
    this.#saving = { edits, done };
    return done;
  }

  /** Shows another note; what was typed for the previous one is saved under its own key first. */
  setKey(key: NoteKey): void {
    if (key === this.#key) return;
    void this.flush();
    this.#key = key;
    this.#edits++;
    this.state = '';
    this.text = this.#notes.stored(key);
  }
}
