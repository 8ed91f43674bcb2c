// The comments of the signed-in profiles of one server, per chapter. The one object that talks
// to the server's comment table through the account's connection, and keeps the number of
// comments per chapter that every chapter page's comment button shows.
import { RecordId, type Surreal } from 'surrealdb';
import type { ChapterId } from '$lib/content/types';
import { AccountStore } from './account-store.svelte';
import { single, written } from './server-query';

/** One comment of a chapter's list, as the server returns it. */
export interface CommentRow {
  /** the key of the comment record */
  id: string;
  /** the author's profile name at the time of writing */
  author_name: string;
  /** plain text, with TeX between \( \) or \[ \] */
  text: string;
  /** ISO-8601 time */
  created: string;
  /** true when the signed-in profile wrote it */
  mine: boolean;
}

/** The longest comment the server keeps; the text areas refuse more. */
export const MAX_COMMENT_LENGTH = 2000;

export const NOT_SIGNED_IN = 'nicht angemeldet';

const COUNT_QUERY = 'SELECT chapter, count() AS n FROM comment GROUP BY chapter';
const LIST_QUERY =
  'SELECT meta::id(id) AS id, author_name, text, created, author = $auth.id AS mine FROM comment WHERE chapter = $chapter ORDER BY created DESC';

/** A comment's record; its id is the key the server gave it, addressed without query text. */
const commentRecord = (id: string) => new RecordId('comment', id);

const isChapterId = (value: unknown): value is ChapterId =>
  typeof value === 'string' && /^kap[1-8]$/.test(value);

export class CommentState {
  /** Comments per chapter; a chapter without an entry has none. Empty while nobody is signed in. */
  counts = $state<Partial<Record<ChapterId, number>>>({});

  readonly #account: { readonly surreal: Surreal | null };
  /**
   * Counts every refresh, so that an answer for an earlier profile (a refresh or list still on
   * its way when the profile changed) never lands in the counts of the next one.
   */
  #generation = 0;

  constructor(account: { readonly surreal: Surreal | null }) {
    this.#account = account;
  }

  /** Reloads every chapter's count; never rejects, and leaves no counts when it fails. */
  async refresh(): Promise<void> {
    const generation = ++this.#generation;
    const db = this.#account.surreal;
    if (!db) {
      this.counts = {};
      return;
    }
    let counts: Partial<Record<ChapterId, number>> = {};
    try {
      const rows = await single<{ chapter?: unknown; n?: unknown }[]>(db, COUNT_QUERY);
      for (const { chapter, n } of rows) {
        if (isChapterId(chapter) && typeof n === 'number') counts[chapter] = n;
      }
    } catch {
      counts = {};
    }
    if (generation === this.#generation) this.counts = counts;
  }

  /** The chapter's comments, newest first; also corrects the chapter's count. */
  async list(chapter: ChapterId): Promise<CommentRow[]> {
    const db = this.#account.surreal;
    if (!db) return [];
    const generation = this.#generation;
    const rows = await single<CommentRow[]>(db, LIST_QUERY, { chapter });
    if (generation === this.#generation) this.#setCount(chapter, rows.length);
    return rows;
  }

  /** Writes a new comment; the server adds author, name and time. */
  async add(chapter: ChapterId, text: string): Promise<void> {
    const db = this.#connection();
    const generation = this.#generation;
    await written(db, 'CREATE comment SET chapter = $chapter, text = $text RETURN id', {
      chapter,
      text,
    });
    if (generation === this.#generation) this.#setCount(chapter, (this.counts[chapter] ?? 0) + 1);
  }

  /**
   * Rejects when the server changed nothing: someone else's comment, or one that is gone. Without
   * a signed-in profile nothing is sent, and that is no success either.
   */
  async update(id: string, text: string): Promise<void> {
    const db = this.#connection();
    await written(db, 'UPDATE $comment SET text = $text RETURN id', {
      comment: commentRecord(id),
      text,
    });
  }

  /** Rejects when the server deleted nothing; the count drops only after a deletion. */
  async remove(chapter: ChapterId, id: string): Promise<void> {
    const db = this.#connection();
    const generation = this.#generation;
    await written(db, 'DELETE $comment RETURN id', { comment: commentRecord(id) });
    if (generation === this.#generation) {
      this.#setCount(chapter, Math.max(0, (this.counts[chapter] ?? 0) - 1));
    }
  }

  #connection(): Surreal {
    const db = this.#account.surreal;
    if (!db) throw new Error(NOT_SIGNED_IN);
    return db;
  }

  #setCount(chapter: ChapterId, n: number): void {
    this.counts = { ...this.counts, [chapter]: n };
  }
}

export const CommentStore = new CommentState(AccountStore);
