// What a chapter's comment drawer does: its list, the new comment, editing one comment and the
// armed deletion. The comments themselves stay with the comment store and the server.
import type { ChapterId } from '$lib/content/types';
import type { CommentRow, CommentState } from './comment-store.svelte';

export const LOAD_FAILED = 'Kommentare konnten nicht geladen werden.';
export const WRITE_FAILED = 'Kommentar konnte nicht gespeichert werden.';
export const EDIT_FAILED = 'Änderung konnte nicht gespeichert werden.';
export const DELETE_FAILED = 'Kommentar konnte nicht gelöscht werden.';

type DrawerComments = Pick<CommentState, 'list' | 'add' | 'update' | 'remove'>;

export class CommentsDrawerState {
  rows = $state<CommentRow[]>([]);
  loading = $state(false);
  draft = $state('');
  error = $state('');
  /** the comment being edited, and its edited text */
  editing = $state<string | null>(null);
  edited = $state('');
  /** the comment whose delete button waits for its second click */
  armed = $state<string | null>(null);

  readonly #comments: DrawerComments;
  readonly #chapter: () => ChapterId;
  /** runs once a loaded list is on the page: it typesets the list */
  readonly #rendered: () => Promise<void>;
  #loads = 0;

  constructor(comments: DrawerComments, chapter: () => ChapterId, rendered: () => Promise<void>) {
    this.#comments = comments;
    this.#chapter = chapter;
    this.#rendered = rendered;
  }

  get canWrite(): boolean {
    return this.draft.trim() !== '';
  }

  /** Loads the list; a failure keeps the list shown before. Only the latest load lands. */
  async load(): Promise<void> {
    const load = ++this.#loads;
    this.loading = true;
    this.error = '';
    try {
      const rows = await this.#comments.list(this.#chapter());
      if (load !== this.#loads) return;
      this.rows = rows;
      await this.#rendered();
    } catch {
      if (load === this.#loads) this.error = LOAD_FAILED;
    } finally {
      if (load === this.#loads) this.loading = false;
    }
  }

  async write(): Promise<void> {
    const text = this.draft.trim();
    if (text === '') return;
    try {
      await this.#comments.add(this.#chapter(), text);
    } catch {
      this.error = WRITE_FAILED;
      return;
    }
    this.draft = '';
    await this.load();
  }

  startEditing(row: CommentRow): void {
    this.editing = row.id;
    this.edited = row.text;
  }

  stopEditing(): void {
    this.editing = null;
  }

  /** A refused change (a comment deleted meanwhile) keeps the editor open with its text. */
  async saveEdit(): Promise<void> {
    const id = this.editing;
    const text = this.edited.trim();
    if (id === null || text === '') return;
    try {
      await this.#comments.update(id, text);
    } catch {
      this.error = EDIT_FAILED;
      return;
    }
    this.editing = null;
    await this.load();
  }

  /**
   * The first click arms the comment, a click on the armed one deletes it. A deletion the server
   * refused says so under the list as the server now has it.
   */
  async clickDelete(row: CommentRow): Promise<void> {
    if (this.armed !== row.id) {
      this.armed = row.id;
      return;
    }
    this.armed = null;
    try {
      await this.#comments.remove(this.#chapter(), row.id);
    } catch {
      await this.load();
      this.error = DELETE_FAILED;
      return;
    }
    await this.load();
  }
}
