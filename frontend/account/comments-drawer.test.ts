// @vitest-environment node
// The comment drawer's rules against the real test server: writing, editing, the armed deletion,
// and what the drawer says when the server refuses or cannot be read.
import { describe, expect, it, vi } from 'vitest';
import { SEED_ADMIN, SEED_INVITES, startTestServer } from '../../tests/database/test-server.mjs';
import { CommentState } from './comment-store.svelte';
import {
  CommentsDrawerState,
  DELETE_FAILED,
  EDIT_FAILED,
  LOAD_FAILED,
} from './comments-drawer.svelte';
import { useServerClients } from './testing/test-account';

const test = useServerClients(startTestServer, SEED_INVITES.open.code);

/** A drawer on chapter 4 for a new member (or the administrator), with its store. */
async function drawerOf(who: 'member' | 'admin') {
  const db =
    who === 'admin'
      ? await test.signIn(SEED_ADMIN.name, SEED_ADMIN.password)
      : await test.member(test.uniqueName('schreiber'));
  const store = new CommentState({ surreal: db });
  const rendered = vi.fn(async () => {});
  return { store, rendered, drawer: new CommentsDrawerState(store, () => 'kap4', rendered) };
}

describe('CommentsDrawerState', () => {
  it('writes the trimmed text, then shows the list as the server has it and typesets it', async () => {
    const { drawer, store, rendered } = await drawerOf('member');
    drawer.draft = '   ';
    expect(drawer.canWrite).toBe(false);
    await drawer.write();
    expect(store.counts.kap4).toBeUndefined();

    drawer.draft = '  Ist \\(f(x) = |x|\\) in 0 differenzierbar?\n';
    await drawer.write();
    expect(drawer.draft).toBe('');
    expect(drawer.rows[0]).toMatchObject({
      text: 'Ist \\(f(x) = |x|\\) in 0 differenzierbar?',
      mine: true,
    });
    expect(store.counts.kap4).toBe(drawer.rows.length);
    expect(rendered).toHaveBeenCalledTimes(1);
    expect(drawer.loading).toBe(false);
  });

  it('edits one comment at a time, ignores a blank edit, and keeps the editor when the server refuses', async () => {
    const { drawer } = await drawerOf('member');
    const admin = await drawerOf('admin');
    drawer.draft = 'erste Fassung';
    await drawer.write();
    const [row] = drawer.rows;

    drawer.startEditing(row);
    expect([drawer.editing, drawer.edited]).toEqual([row.id, 'erste Fassung']);
    drawer.edited = '  ';
    await drawer.saveEdit();
    expect(drawer.editing).toBe(row.id);
    drawer.edited = ' zweite Fassung ';
    await drawer.saveEdit();
    expect([drawer.editing, drawer.rows[0].text]).toEqual([null, 'zweite Fassung']);

    // An administrator deletes it while its author edits it again.
    drawer.startEditing(drawer.rows[0]);
    drawer.edited = 'dritte Fassung';
    await admin.drawer.load();
    const target = admin.drawer.rows.find((other) => other.id === row.id)!;
    await admin.drawer.clickDelete(target);
    await admin.drawer.clickDelete(target);
    expect(admin.drawer.rows.some((other) => other.id === row.id)).toBe(false);
    await drawer.saveEdit();
    expect([drawer.error, drawer.editing, drawer.edited]).toEqual([
      EDIT_FAILED,
      row.id,
      'dritte Fassung',
    ]);
  });

  it('arms one deletion at a time, deletes on the second click, and reports a refused deletion', async () => {
    const { drawer, store } = await drawerOf('member');
    for (const text of ['eins', 'zwei']) {
      drawer.draft = text;
      await drawer.write();
    }
    const [two, one] = drawer.rows;
    await drawer.clickDelete(one);
    await drawer.clickDelete(two);
    expect(drawer.armed).toBe(two.id);
    const before = store.counts.kap4!;
    await drawer.clickDelete(two);
    expect(drawer.armed).toBeNull();
    expect(drawer.rows.some((row) => row.id === two.id)).toBe(false);
    expect(store.counts.kap4).toBe(before - 1);

    // Deleted elsewhere meanwhile: the drawer says so and shows the list without it.
    await test.server.root('DELETE type::record("comment", $id)', { id: one.id });
    await drawer.clickDelete(one);
    await drawer.clickDelete(one);
    expect(drawer.error).toBe(DELETE_FAILED);
    expect(drawer.rows.some((row) => row.id === one.id)).toBe(false);
  });

  it('keeps the list shown before when loading fails', async () => {
    const rows = [{ id: 'a', author_name: 'Ada', text: 't', created: '', mine: false }];
    const comments = {
      list: vi.fn().mockResolvedValueOnce(rows).mockRejectedValueOnce(new Error('weg')),
      add: vi.fn(),
      update: vi.fn(),
      remove: vi.fn(),
    };
    const drawer = new CommentsDrawerState(
      comments,
      () => 'kap1',
      async () => {},
    );
    await drawer.load();
    await drawer.load();
    expect([drawer.rows, drawer.error, drawer.loading]).toEqual([rows, LOAD_FAILED, false]);
  });
});
