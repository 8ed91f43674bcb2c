// @vitest-environment node
// AccountStore against the real test server: sign-up and sign-in, the stores it hands out,
// resuming with stored tokens, probing, switching, signing out and deleting.
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import {
  SEED_INVITES,
  startTestServer,
  type TestServer,
} from '../../tests/database/test-server.mjs';
import { DELETE_FAILED, INSECURE_SIGN_IN } from './account-store.svelte';
import { ServerProgressStore } from './server-progress-store';
import { closeAccounts, closedPort, onlineAccount } from './testing/test-account';

let server: TestServer;
let names = 0;
const uniqueName = () => `konto${++names}`;

beforeAll(async () => {
  server = await startTestServer();
});
afterAll(async () => {
  await closeAccounts();
  await server.close();
});

/** A connected account signed up with a new profile. */
async function signedUp() {
  const made = onlineAccount(server.url);
  await made.account.init();
  const name = uniqueName();
  expect(await made.account.signup(name, 'geheim123', SEED_INVITES.open.code)).toBe(true);
  return { ...made, name };
}

describe('signing up and in', () => {
  it('signs up with a code, hands out the server stores and keeps the pair for this address', async () => {
    const { account, vault, name } = await signedUp();
    expect(account.status).toBe('verbunden');
    expect(account.profile).toMatchObject({ name, role: 'mitglied' });
    expect(account.error).toBe('');
    expect(account.busy).toBe(false);
    expect(vault.stored?.url).toBe(server.url);
    expect(vault.stored?.tokens.refresh).toBeTruthy();
    const [first, second] = [account.store, account.store];
    expect(first).toBeInstanceOf(ServerProgressStore);
    expect(first).not.toBe(second);
    expect((first as ServerProgressStore).db).toBe((second as ServerProgressStore).db);
    expect(account.surreal).toBe(account.db);

    await account.logout();
    expect(account.profile).toBeNull();
    expect(account.store).toBe(account.localStore);
    expect(account.userData).toBe(account.localUserData);
    expect(account.surreal).toBeNull();
    expect(vault.stored).toBeNull();
  });

  it('trims the name but sends password and code as typed', async () => {
    const { account } = onlineAccount(server.url);
    await account.init();
    const name = uniqueName();
    expect(await account.signup(`  ${name} `, ' mit Leerzeichen ', SEED_INVITES.open.code)).toBe(
      true,
    );
    await account.logout();
    expect(await account.signin(name, 'mit Leerzeichen')).toBe(false);
    expect(await account.signin(` ${name}`, ' mit Leerzeichen ')).toBe(true);
  });

  it('reports each refusal in its own words', async () => {
    const { name } = await signedUp();
    const blocked = await signedUp();
    await server.root('UPDATE profile SET blocked = true WHERE name = $name', {
      name: blocked.name,
    });
    const { account } = onlineAccount(server.url);
    await account.init();
    const cases: [() => Promise<boolean>, string][] = [
      [
        () => account.signup(uniqueName(), 'geheim123', SEED_INVITES.revoked.code),
        'Einladungscode ungültig oder abgelaufen.',
      ],
      [
        () => account.signup(name, 'geheim123', SEED_INVITES.open.code),
        'Registrieren fehlgeschlagen. Ist der Name schon vergeben?',
      ],
      [() => account.signin(name, 'falsches-passwort'), 'Name oder Passwort falsch.'],
      [() => account.signin(blocked.name, 'geheim123'), 'Dieses Profil ist gesperrt.'],
    ];
    for (const [attempt, message] of cases) {
      expect(await attempt()).toBe(false);
      expect(account.error).toBe(message);
      expect(account.busy).toBe(false);
      expect(account.profile).toBeNull();
    }
  });

  it('fails to sign in while the server cannot be reached', async () => {
    const { account } = onlineAccount(`ws://127.0.0.1:${await closedPort()}/rpc`);
    await account.init();
    expect(account.status).toBe('nicht erreichbar');
    expect(await account.signin('jemand', 'geheim123')).toBe(false);
    expect(account.error).toBe('Datenbank nicht erreichbar. Läuft 1-starten.cmd?');
    expect(account.status).toBe('nicht erreichbar');
    expect(account.busy).toBe(false);
  });

  it('sends no password unencrypted to another machine', async () => {
    const { account } = onlineAccount(server.url);
    account.mode = 'online';
    account.serverUrl = 'ws://lernen.example.org/rpc';
    const connect = vi.spyOn(account.db, 'connect');
    expect(await account.signin('jemand', 'geheim123')).toBe(false);
    expect(account.error).toBe(INSECURE_SIGN_IN);
    expect(connect).not.toHaveBeenCalled();
  });
});

describe('stored sign-in', () => {
  it('signs the profile in again at the next start and keeps the renewed pair', async () => {
    const { vault, name } = await signedUp();
    const before = vault.stored!.tokens;
    const next = onlineAccount(server.url, vault);
    await next.account.init();
    expect(next.account.profile?.name).toBe(name);
    expect(vault.stored?.tokens.refresh).not.toBe(before.refresh);
  });

  it('forgets a stored pair the server no longer accepts, silently', async () => {
    const { vault, name } = await signedUp();
    await server.root('DELETE profile WHERE name = $name', { name });
    const next = onlineAccount(server.url, vault);
    await next.account.init();
    expect(next.account.status).toBe('verbunden');
    expect(next.account.profile).toBeNull();
    expect(next.account.error).toBe('');
    expect(vault.stored).toBeNull();
  });

  it('offers a pair to the address it came from only', async () => {
    const { vault } = await signedUp();
    const other = await startTestServer();
    try {
      const next = onlineAccount(other.url, vault);
      await next.account.init();
      expect(next.account.profile).toBeNull();
    } finally {
      await closeAccounts();
      await other.close();
    }
  });

  it('signing out revokes the refresh token, so a copy of the pair is worthless', async () => {
    const { account, vault } = await signedUp();
    const copy = structuredClone(vault.stored!);
    await account.logout();
    const thief = onlineAccount(server.url);
    await thief.vault.save(copy.url, copy.tokens);
    await thief.account.init();
    expect(thief.account.profile).toBeNull();
  });
});

describe('probing and switching', () => {
  it('probes an address with a client of its own', async () => {
    const old = await startTestServer({ version: 'surrealdb-1.5.4', seed: false });
    try {
      const { account } = onlineAccount(server.url);
      await account.init();
      const connect = vi.spyOn(account.db, 'connect');
      expect(await account.testServer(server.url)).toEqual({ ok: true, version: '3.0.2' });
      for (const url of [`ws://127.0.0.1:${await closedPort()}/rpc`, old.url]) {
        const result = await account.testServer(url);
        expect(result.ok).toBe(false);
        if (!result.ok) {
          expect(result.reason).toMatch(/^Keine Verbindung: /);
          expect(result.reason.length).toBeLessThanOrEqual('Keine Verbindung: '.length + 120);
        }
      }
      expect(connect).not.toHaveBeenCalled();
      expect(account.status).toBe('verbunden');
    } finally {
      await old.close();
    }
  });

  it('keeps the connection for the same address and signs out before it changes address', async () => {
    const { account, vault } = await signedUp();
    const connect = vi.spyOn(account.db, 'connect');
    await account.setMode('online', server.url);
    expect(connect).not.toHaveBeenCalled();
    expect(account.profile).not.toBeNull();

    const other = await startTestServer({ seed: false });
    try {
      await account.setMode('online', other.url);
      expect(account.profile).toBeNull();
      expect(vault.stored).toBeNull();
      expect(account.status).toBe('verbunden');
      expect(account.serverUrl).toBe(other.url);
      await account.setMode('offline');
      expect(account.status).toBe('offline');
      expect(account.mode).toBe('offline');
    } finally {
      await other.close();
    }
  });
});

describe('deleting the profile', () => {
  it('returns false and sends nothing without a signed-in profile', async () => {
    const { account } = onlineAccount(server.url);
    await account.init();
    const query = vi.spyOn(account.db, 'query');
    expect(await account.deleteAccount()).toBe(false);
    expect(query).not.toHaveBeenCalled();
  });

  it('deletes the profile on the server, then signs out', async () => {
    const { account, name, vault } = await signedUp();
    expect(await account.deleteAccount()).toBe(true);
    expect(account.profile).toBeNull();
    expect(vault.stored).toBeNull();
    expect(await server.root('SELECT VALUE id FROM profile WHERE name = $name', { name })).toEqual([
      [],
    ]);
  });

  it('reports a deletion the server refuses and stays signed in', async () => {
    const { account, name } = await signedUp();
    await server.root('UPDATE profile SET blocked = true WHERE name = $name', { name });
    expect(await account.deleteAccount()).toBe(false);
    expect(account.error).toBe(DELETE_FAILED);
    expect(account.profile?.name).toBe(name);
    const [[left]] = (await server.root('SELECT VALUE name FROM profile WHERE name = $name', {
      name,
    })) as string[][];
    expect(left).toBe(name);
  });

  it('blocking ends the access of the open connection at once', async () => {
    const { account, name } = await signedUp();
    await account.store.save('1.1 Mengen#1', { box: 2, reviewed: new Date().toISOString() });
    await server.root('UPDATE profile SET blocked = true WHERE name = $name', { name });
    await expect(account.store.load()).rejects.toThrow(/gesperrt/);
    await expect(account.userData.saveNote('topic:mengen', 'x')).rejects.toThrow(/gesperrt/);
  });
});
