// @vitest-environment node
// CommentStore against the real test server: writing, editing and deleting by the author and by
// an administrator, refusals for everybody else reported as failures, and the counts per chapter.
import type { Surreal } from 'surrealdb';
import { describe, expect, it } from 'vitest';
import { SEED_ADMIN, SEED_INVITES, startTestServer } from '../../tests/database/test-server.mjs';
import { CommentState, NOT_SIGNED_IN } from './comment-store.svelte';
import { RefusedWriteError } from './server-query';
import { useServerClients } from './testing/test-account';

const test = useServerClients(startTestServer, SEED_INVITES.open.code);

/** A comment store on the connection of a new member, and its name. */
async function member() {
  const name = test.uniqueName('leser');
  return { store: new CommentState({ surreal: await test.member(name) }), name };
}

async function administrator() {
  return new CommentState({ surreal: await test.signIn(SEED_ADMIN.name, SEED_ADMIN.password) });
}

/** The comment texts of a chapter as root sees them. */
async function storedTexts(chapter: string): Promise<string[]> {
  const [rows] = await test.server.root(
    'SELECT text, created FROM comment WHERE chapter = $chapter ORDER BY created',
    { chapter },
  );
  return (rows as { text: string }[]).map((row) => row.text);
}

describe('CommentStore', () => {
  it('lets the author write, edit and delete, and keeps the count in step', async () => {
    const { store, name } = await member();
    await store.refresh();
    expect(store.counts).toEqual({});

    await store.add('kap2', 'Warum ist \\(\\vec a \\times \\vec b = -\\vec b \\times \\vec a\\)?');
    await store.add('kap2', 'Schon verstanden.');
    expect(store.counts.kap2).toBe(2);
    const rows = await store.list('kap2');
    expect(rows.map((row) => [row.text, row.author_name, row.mine])).toEqual([
      ['Schon verstanden.', name, true],
      ['Warum ist \\(\\vec a \\times \\vec b = -\\vec b \\times \\vec a\\)?', name, true],
    ]);
    expect(Date.parse(rows[0].created)).toBeGreaterThan(Date.now() - 60_000);

    await store.update(rows[1].id, 'Warum ist das Kreuzprodukt antikommutativ?');
    await store.remove('kap2', rows[0].id);
    expect(store.counts.kap2).toBe(1);
    expect(await storedTexts('kap2')).toEqual(['Warum ist das Kreuzprodukt antikommutativ?']);
    await store.remove('kap2', rows[1].id);
    expect(store.counts.kap2).toBe(0);
  });

  it("refuses another member's edit and deletion as failures, and an administrator deletes but never edits", async () => {
    const author = await member();
    const other = await member();
    const admin = await administrator();
    await author.store.add('kap3', 'Original');
    const [row] = await other.store.list('kap3');
    expect(row).toMatchObject({ text: 'Original', author_name: author.name, mine: false });

    await expect(other.store.update(row.id, 'überschrieben')).rejects.toBeInstanceOf(
      RefusedWriteError,
    );
    await expect(other.store.remove('kap3', row.id)).rejects.toBeInstanceOf(RefusedWriteError);
    expect(other.store.counts.kap3).toBe(1);
    await expect(admin.update(row.id, 'vom Admin')).rejects.toBeInstanceOf(RefusedWriteError);
    expect(await storedTexts('kap3')).toEqual(['Original']);

    await admin.list('kap3');
    await admin.remove('kap3', row.id);
    expect(admin.counts.kap3).toBe(0);
    expect(await storedTexts('kap3')).toEqual([]);

    // The comment is gone: editing or deleting it again changes nothing and says so.
    await expect(author.store.update(row.id, 'noch da?')).rejects.toBeInstanceOf(RefusedWriteError);
    await expect(author.store.remove('kap3', row.id)).rejects.toBeInstanceOf(RefusedWriteError);
    expect(author.store.counts.kap3 ?? 0).toBe(1);
  });

  it('counts the comments of every chapter at once, and a list corrects its chapter', async () => {
    const { store } = await member();
    const writer = await member();
    for (const chapter of ['kap5', 'kap5', 'kap5', 'kap7'] as const) {
      await writer.store.add(chapter, `zu ${chapter}`);
    }
    await store.refresh();
    expect(store.counts).toMatchObject({ kap5: 3, kap7: 1 });
    expect(store.counts.kap6).toBeUndefined();
    await writer.store.add('kap7', 'noch einer');
    expect(store.counts.kap7).toBe(1);
    expect(await store.list('kap7')).toHaveLength(2);
    expect(store.counts.kap7).toBe(2);
  });

  it('refuses what the server refuses: a blank or too long text, a chapter that does not exist', async () => {
    const { store } = await member();
    for (const [chapter, text] of [
      ['kap1', '   '],
      ['kap1', 'x'.repeat(2001)],
      ['kap9', 'Hallo'],
    ]) {
      await expect(store.add(chapter as 'kap1', text)).rejects.toThrow();
    }
    expect(store.counts.kap1).toBeUndefined();
  });

  it('without a signed-in profile has no counts, lists nothing and sends nothing', async () => {
    const store = new CommentState({ surreal: null });
    store.counts = { kap1: 4 };
    await store.refresh();
    expect(store.counts).toEqual({});
    expect(await store.list('kap1')).toEqual([]);
    for (const call of [
      () => store.add('kap1', 'Hallo'),
      () => store.update('x', 'Hallo'),
      () => store.remove('kap1', 'x'),
    ]) {
      await expect(call()).rejects.toThrow(NOT_SIGNED_IN);
    }
  });

  it('keeps no counts when the query fails, and drops the answer of a refresh overtaken by a newer one', async () => {
    const answers: ((rows: unknown) => void)[] = [];
    const failing = { query: () => ({ json: () => Promise.reject(new Error('weg')) }) };
    const slow = {
      query: () => ({ json: () => new Promise((resolve) => answers.push(resolve)) }),
    };
    const account = { surreal: failing as unknown as Surreal | null };
    const store = new CommentState(account);
    store.counts = { kap1: 2 };
    await store.refresh();
    expect(store.counts).toEqual({});

    account.surreal = slow as unknown as Surreal;
    const first = store.refresh();
    account.surreal = null;
    await store.refresh();
    answers[0]([[{ chapter: 'kap1', n: 9 }]]);
    await first;
    expect(store.counts).toEqual({});
  });
});
