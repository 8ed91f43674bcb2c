// @vitest-environment node
// Invitation codes and their status, and the invitation and user queries against the real test
// server: who may make, see, revoke and delete invitations, and change, block and delete profiles.
import { describe, expect, it } from 'vitest';
import { SEED_ADMIN, SEED_INVITES, startTestServer } from '../../tests/database/test-server.mjs';
import {
  createInvite,
  deleteInvite,
  inviteAlphabet,
  inviteMessage,
  inviteStatus,
  listInvites,
  newInviteCode,
  revokeInvite,
  type InviteRow,
} from './invitations';
import { RefusedWriteError } from './server-query';
import { useServerClients } from './testing/test-account';
import { deleteUser, listUsers, setUserBlocked, setUserRole } from './user-admin';

describe('newInviteCode', () => {
  it('writes twelve characters of the alphabet in three groups, never I, L, O, 0 or 1', () => {
    for (let i = 0; i < 200; i++) {
      const code = newInviteCode();
      expect(code).toMatch(/^[A-HJKMNP-Z2-9]{4}-[A-HJKMNP-Z2-9]{4}-[A-HJKMNP-Z2-9]{4}$/);
    }
    expect(inviteAlphabet).toHaveLength(31);
  });

  it('draws every character equally often: bytes that would favour some are drawn again', () => {
    // Every byte value once, in order: 248 of them map evenly, the last 8 must be dropped.
    let next = 0;
    const counts = new Map<string, number>();
    const random = (count: number) => Uint8Array.from({ length: count }, () => next++ % 256);
    for (let i = 0; i < 256 * 3; i++) {
      for (const char of newInviteCode(random).replaceAll('-', '')) {
        counts.set(char, (counts.get(char) ?? 0) + 1);
      }
    }
    const values = [...counts.values()];
    expect(counts.size).toBe(31);
    expect(Math.max(...values) - Math.min(...values)).toBeLessThanOrEqual(1);
  });

  it('asks again until twelve characters are drawn', () => {
    const answers = [new Uint8Array(12).fill(255), Uint8Array.from({ length: 12 }, (_, i) => i)];
    expect(newInviteCode(() => answers.shift()!)).toBe('ABCD-EFGH-JKMN');
  });
});

describe('inviteStatus', () => {
  const now = Date.parse('2026-12-16T12:00:00Z');
  const invite = (fields: Partial<InviteRow>): InviteRow => ({
    id: 'i',
    label: '',
    created: '2026-12-01T00:00:00Z',
    expires: '2026-12-30T00:00:00Z',
    uses: 0,
    revoked: false,
    ...fields,
  });
  it.each([
    ['revoked and expired', { revoked: true, expires: '2026-12-01T00:00:00Z' }, 'widerrufen'],
    ['expiring exactly now', { expires: '2026-12-16T12:00:00.000000000Z' }, 'abgelaufen'],
    ['a millisecond left', { expires: '2026-12-16T12:00:00.001Z' }, 'gültig'],
    ['used up', { max_uses: 1, uses: 1 }, 'aufgebraucht'],
    ['unlimited', { uses: 500 }, 'gültig'],
    [
      'expired and used up',
      { max_uses: 1, uses: 1, expires: '2026-12-02T00:00:00Z' },
      'abgelaufen',
    ],
  ] as const)('%s: %s', (_, fields, status) => {
    expect(inviteStatus(invite(fields), now)).toBe(status);
  });
});

it('inviteMessage names the address without scheme and path, the code and the date', () => {
  expect(inviteMessage('ABCD-EFGH-JKMN', '30. Dezember 2026', 'wss://lernen.example.org/rpc'))
    .toBe(`Einladung zu Zahlenhain (Lernhilfe Mathematische Grundlagen)
1. App öffnen, Einstellungen → Betriebsart „Mit Server“, Adresse: lernen.example.org
2. Oben rechts „Profil“ → „Neues Profil“, Einladungscode: ABCD-EFGH-JKMN
Der Code gilt bis 30. Dezember 2026.`);
});

describe('against the server', () => {
  const test = useServerClients(startTestServer, SEED_INVITES.open.code);

  /** A new profile with a role, signed in on a client of its own, with its name and key. */
  async function profile(role: 'mitglied' | 'tutor' | 'admin') {
    const name = test.uniqueName(role);
    const db = await test.member(name);
    await test.server.root('UPDATE profile SET role = $role WHERE name = $name', { role, name });
    const [[id]] = (await test.server.root(
      'SELECT VALUE meta::id(id) FROM profile WHERE name = $name',
      { name },
    )) as string[][];
    return { db, name, id };
  }

  const admina = () => test.signIn(SEED_ADMIN.name, SEED_ADMIN.password);

  /** Signs a new client up with the code; true when the server took it. */
  async function signsUp(code: string) {
    try {
      await test.member(test.uniqueName('neu'), code);
      return true;
    } catch {
      return false;
    }
  }

  it('a tutor makes codes that work, sees only their own, revokes and deletes them', async () => {
    const tutor = await profile('tutor');
    const other = await profile('tutor');
    const admin = await admina();
    const code = await createInvite(tutor.db, {
      label: '  Lerngruppe Montag ',
      days: 14,
      maxUses: 1,
    });
    const unlimited = await createInvite(tutor.db, { label: '', days: 1, maxUses: null });
    await createInvite(other.db, { label: 'fremd', days: 7, maxUses: 5 });

    const mine = await listInvites(tutor.db);
    expect(mine.map((row) => [row.label, row.max_uses, row.uses, row.by])).toEqual([
      ['', undefined, 0, tutor.name],
      ['Lerngruppe Montag', 1, 0, tutor.name],
    ]);
    const days = (row: InviteRow) => (Date.parse(row.expires) - Date.parse(row.created)) / 864e5;
    expect(mine.map((row) => Math.round(days(row)))).toEqual([1, 14]);
    expect(mine.map((row) => inviteStatus(row))).toEqual(['gültig', 'gültig']);
    const all = await listInvites(admin);
    expect(all.map((row) => row.by)).toEqual(expect.arrayContaining([tutor.name, other.name]));

    expect(await signsUp(code)).toBe(true);
    expect(await signsUp(code)).toBe(false);
    const [, used] = await listInvites(tutor.db);
    expect(inviteStatus(used)).toBe('aufgebraucht');

    const [open] = mine;
    await expect(revokeInvite(other.db, open.id)).rejects.toBeInstanceOf(RefusedWriteError);
    await expect(deleteInvite(other.db, open.id)).rejects.toBeInstanceOf(RefusedWriteError);
    await revokeInvite(tutor.db, open.id);
    expect(await signsUp(unlimited)).toBe(false);
    expect(inviteStatus((await listInvites(tutor.db))[0])).toBe('widerrufen');
    await deleteInvite(tutor.db, open.id);
    expect(await listInvites(tutor.db)).toHaveLength(1);
    // Gone: revoking or deleting it again changes nothing, and says so.
    await expect(revokeInvite(tutor.db, open.id)).rejects.toBeInstanceOf(RefusedWriteError);
    await expect(deleteInvite(tutor.db, open.id)).rejects.toBeInstanceOf(RefusedWriteError);
  });

  it('a member can make no code and sees none; an administrator revokes any', async () => {
    const member = await profile('mitglied');
    const tutor = await profile('tutor');
    await expect(
      createInvite(member.db, { label: 'heimlich', days: 90, maxUses: null }),
    ).rejects.toThrow();
    expect(await listInvites(member.db)).toEqual([]);
    const code = await createInvite(tutor.db, { label: 'vom Tutor', days: 7, maxUses: 30 });
    const admin = await admina();
    const row = (await listInvites(admin)).find((invite) => invite.label === 'vom Tutor')!;
    await revokeInvite(admin, row.id);
    expect(await signsUp(code)).toBe(false);
  });

  it('an administrator changes roles, blocks and deletes; a tutor or member is refused', async () => {
    const admin = await admina();
    const tutor = await profile('tutor');
    const member = await profile('mitglied');
    const target = await profile('mitglied');
    for (const actor of [tutor.db, member.db]) {
      for (const change of [
        () => setUserRole(actor, target.id, 'admin'),
        () => setUserBlocked(actor, target.id, true),
        () => deleteUser(actor, target.id),
      ]) {
        await expect(change()).rejects.toBeInstanceOf(RefusedWriteError);
      }
      expect(await listUsers(actor)).toHaveLength(1);
    }

    await setUserRole(admin, target.id, 'tutor');
    await setUserBlocked(admin, target.id, true);
    const row = (await listUsers(admin)).find((user) => user.id === target.id);
    expect(row).toMatchObject({ name: target.name, role: 'tutor', blocked: true });
    expect((await listUsers(admin)).find((user) => user.id === member.id)).toMatchObject({
      role: 'mitglied',
      blocked: false,
    });
    await setUserBlocked(admin, target.id, false);

    await deleteUser(admin, target.id);
    expect((await listUsers(admin)).some((user) => user.id === target.id)).toBe(false);
    await expect(deleteUser(admin, target.id)).rejects.toBeInstanceOf(RefusedWriteError);
    await expect(setUserRole(admin, target.id, 'mitglied')).rejects.toBeInstanceOf(
      RefusedWriteError,
    );
  });

  it('the last administrator keeps the role: not through the page, not by itself', async () => {
    const admin = await admina();
    const [me] = (await listUsers(admin)).filter((user) => user.name === SEED_ADMIN.name);
    await expect(setUserRole(admin, me.id, 'mitglied')).rejects.toThrow();
    await expect(setUserBlocked(admin, me.id, true)).rejects.toThrow();
    await expect(deleteUser(admin, me.id)).rejects.toThrow();
    const second = await profile('admin');
    // Another administrator may not demote the only other one either, once it is the last.
    await setUserRole(admin, second.id, 'mitglied');
    await expect(setUserRole(second.db, me.id, 'mitglied')).rejects.toBeInstanceOf(
      RefusedWriteError,
    );
    expect((await listUsers(admin)).find((user) => user.id === me.id)?.role).toBe('admin');
  });
});
