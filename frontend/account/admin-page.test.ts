// @vitest-environment node
// The administration page's rules against the real test server: what a tutor and an
// administrator load, making a code, the two-click actions, copying, and the messages of refusals.
import type { Surreal } from 'surrealdb';
import { describe, expect, it, vi } from 'vitest';
import { SEED_ADMIN, SEED_INVITES, startTestServer } from '../../tests/database/test-server.mjs';
import {
  AdminPageState,
  CREATE_FAILED,
  LOAD_FAILED,
  REVOKE_FAILED,
  ROLE_FAILED,
} from './admin-page.svelte';
import { useServerClients } from './testing/test-account';

const test = useServerClients(startTestServer, SEED_INVITES.open.code);
const NOW = Date.parse('2026-12-16T12:00:00Z');

function pageOn(
  db: Surreal | null,
  role: 'tutor' | 'admin',
  writeClipboard: (text: string) => Promise<void> = vi.fn(async () => {}),
) {
  const account = {
    surreal: db,
    canInvite: true,
    isAdmin: role === 'admin',
    serverUrl: 'wss://lernen.example.org/rpc',
  };
  return { page: new AdminPageState(account, { writeClipboard, now: () => NOW }), writeClipboard };
}

async function tutorPage(writeClipboard?: (text: string) => Promise<void>) {
  const name = test.uniqueName('tutorin');
  const db = await test.member(name);
  await test.server.root("UPDATE profile SET role = 'tutor' WHERE name = $name", { name });
  return { ...pageOn(db, 'tutor', writeClipboard), name };
}

describe('AdminPageState', () => {
  it('a tutor makes a code, sees it listed with the date it runs out, copies it, and revokes it with two clicks', async () => {
    const writeClipboard = vi.fn(async (_text: string) => {});
    const { page } = await tutorPage(writeClipboard);
    await page.load();
    expect([page.invites, page.users, page.error]).toEqual([[], [], '']);

    page.label = '  Lerngruppe Montag ';
    page.days = 7;
    page.maxUses = 5;
    const making = page.create();
    await page.create(); // a second click while the first is on its way makes no second code
    await making;
    expect(page.created).toEqual({
      code: expect.stringMatching(/^[A-HJKMNP-Z2-9]{4}(-[A-HJKMNP-Z2-9]{4}){2}$/),
      until: '23. Dezember 2026',
    });
    expect(page.label).toBe('');
    expect(page.invites).toHaveLength(1);
    expect(page.invites[0]).toMatchObject({ label: 'Lerngruppe Montag', max_uses: 5, uses: 0 });
    expect(page.inviteText).toContain('Adresse: lernen.example.org\n');
    expect(page.inviteText).toContain(`Einladungscode: ${page.created!.code}\n`);
    expect(page.inviteText).toMatch(/Der Code gilt bis 23\. Dezember 2026\.$/);

    await page.copy('code');
    expect(page.copied).toBe('code');
    await page.copy('text');
    expect(writeClipboard.mock.calls.map(([text]) => text)).toEqual([
      page.created!.code,
      page.inviteText,
    ]);
    expect(page.copied).toBe('text');

    const [invite] = page.invites;
    await page.inviteAction(invite);
    expect([page.confirm.armed, page.invites[0].revoked]).toEqual([`rev:${invite.id}`, false]);
    await page.inviteAction(invite);
    expect([page.confirm.armed, page.invites[0].revoked]).toEqual(['', true]);
    expect(page.statusOf(page.invites[0])).toBe('widerrufen');
    await page.inviteAction(page.invites[0]);
    expect(page.confirm.armed).toBe(`del:${invite.id}`);
    page.closeCreated();
    expect([page.created, page.copied]).toEqual([null, '']);
    page.dispose();
  });

  it('a failed copy shows nothing, and a refused action says so and keeps the lists', async () => {
    const { page } = await tutorPage();
    const failing = pageOn(
      null,
      'tutor',
      vi.fn(async () => Promise.reject(new Error('nein'))),
    );
    await page.create();
    (failing.page as AdminPageState).created = page.created;
    await failing.page.copy('code');
    expect(failing.page.copied).toBe('');

    const [invite] = page.invites;
    await test.server.root('DELETE type::record("invite", $id)', { id: invite.id });
    await page.inviteAction(invite);
    await page.inviteAction(invite);
    expect([page.error, page.invites]).toEqual([REVOKE_FAILED, [invite]]);
    await page.load();
    expect([page.error, page.invites]).toEqual(['', []]);
    page.dispose();
  });

  it('an administrator loads every invitation and the profiles; the server refuses demoting the last one', async () => {
    const { name: tutor } = await tutorPage();
    const db = await test.signIn(SEED_ADMIN.name, SEED_ADMIN.password);
    const { page } = pageOn(db, 'admin');
    await page.load();
    expect(page.users.map((user) => user.name)).toEqual(
      expect.arrayContaining([SEED_ADMIN.name, tutor]),
    );
    const me = page.users.find((user) => user.name === SEED_ADMIN.name)!;
    await page.changeRole(me, 'mitglied');
    expect(page.error).toBe(ROLE_FAILED);
    const other = page.users.find((user) => user.name === tutor)!;
    await page.changeRole(other, 'admin');
    expect(page.error).toBe('');
    expect(page.users.find((user) => user.name === tutor)?.role).toBe('admin');
    await page.toggleBlocked(page.users.find((user) => user.name === tutor)!);
    expect(page.users.find((user) => user.name === tutor)?.blocked).toBe(true);
    await page.removeUser(other);
    expect(page.confirm.armed).toBe(`user:${other.id}`);
    await page.removeUser(other);
    expect(page.users.some((user) => user.name === tutor)).toBe(false);
    page.dispose();
  });

  it('says when loading or making a code fails', async () => {
    const broken = { query: () => ({ json: () => Promise.reject(new Error('weg')) }) };
    const { page } = pageOn(broken as unknown as Surreal, 'admin');
    await page.load();
    expect([page.error, page.loading]).toEqual([LOAD_FAILED, false]);
    await page.create();
    expect([page.error, page.created, page.creating]).toEqual([CREATE_FAILED, null, false]);
  });
});
