// @vitest-environment node
// The mode chooser's rules against the real test server: addresses, the connection test, what
// counts as a change, and switching in both directions, with the profile's learning state copied
// onto the device first, and a copy that fails stopping the switch with nothing lost.
import { afterAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { SEED_INVITES, startTestServer } from '../../tests/database/test-server.mjs';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import { INVALID_ADDRESS, ModeChooserState, SWITCH_FAILED } from './mode-chooser.svelte';
import { copyProfileToDevice } from './profile-copy';
import { closeAccounts, closedPort, onlineAccount, useServerClients } from './testing/test-account';

const test = useServerClients(startTestServer, SEED_INVITES.open.code);

let device: MemoryStorage;
/** The device stores of an account keep their entries in the page's local storage. */
function freshDevice() {
  device = new MemoryStorage();
  vi.stubGlobal('localStorage', device);
}
beforeEach(freshDevice);
afterAll(async () => {
  vi.unstubAllGlobals();
  await closeAccounts();
});

/** An account whose stored mode is `mode`, started, and a chooser on it as the settings page makes it. */
async function chooserFor(mode: 'online' | 'offline') {
  const made = onlineAccount(test.server.url);
  const { account, storage } = made;
  if (mode === 'offline') storage.setItem('zahlenhain:mode:v1', JSON.stringify({ mode }));
  await account.init();
  const reload = vi.fn(async () => {});
  const chooser = new ModeChooserState(account, {
    copyProfileToDevice: () => copyProfileToDevice(account),
    reload,
  });
  return { account, chooser, reload };
}

/** Signs the account up with a new profile that holds one entry of every kind. */
async function withLearnedProfile(account: Awaited<ReturnType<typeof chooserFor>>['account']) {
  expect(
    await account.signup(test.uniqueName('wechsel'), 'geheim123', SEED_INVITES.open.code),
  ).toBe(true);
  await account.store.save('2.7 Kreuzprodukt#1', { box: 4, reviewed: '2026-12-10T08:00:00.000Z' });
  await account.userData.saveExercise('et:12', 'erledigt');
  await account.userData.saveNote('topic:kreuz', 'rechte Hand: \\(\\vec a \\times \\vec b\\)');
  const card = await account.userData.saveOwnCard({ topic: 'kreuz', q: 'Betrag?', a: 'Fläche' });
  await account.store.save(`own:${card.id}`, { box: 2, reviewed: '2026-12-11T08:00:00.000Z' });
}

describe('ModeChooserState', () => {
  it('normalises the typed address, warns about ws:// to another machine, and tests the server', async () => {
    const { chooser } = await chooserFor('offline');
    chooser.mode = 'online';
    const hostAndPort = test.server.url.slice('ws://'.length, -'/rpc'.length);
    chooser.typed(hostAndPort);
    expect([chooser.normalized, chooser.insecure, chooser.changed]).toEqual([
      test.server.url,
      false,
      true,
    ]);
    await chooser.test();
    expect(chooser.result).toEqual({
      ok: true,
      text: expect.stringMatching(/^Server antwortet \(SurrealDB \d+\.\d+\.\d+\)\.$/),
    });
    chooser.typed('ws://lernen.example.org');
    expect([chooser.result, chooser.insecure]).toEqual([null, true]);
    chooser.typed('ftp://lernen.example.org');
    expect(chooser.normalized).toBeNull();
    await chooser.test();
    expect(chooser.result).toBeNull();
    chooser.typed(`127.0.0.1:${await closedPort()}`);
    await chooser.test();
    expect(chooser.result).toMatchObject({
      ok: false,
      text: expect.stringMatching(/^Keine Verbindung: /),
    });
  });

  it('changes nothing for an invalid address or an unchanged choice', async () => {
    const { account, chooser, reload } = await chooserFor('offline');
    expect(chooser.changed).toBe(false);
    expect(await chooser.apply()).toBe(true);
    chooser.mode = 'online';
    chooser.typed('');
    expect(await chooser.apply()).toBe(false);
    expect(chooser.error).toBe(INVALID_ADDRESS);
    expect([account.mode, account.status, reload.mock.calls.length]).toEqual([
      'offline',
      'offline',
      0,
    ]);
  });

  it('switches to online, and says when the server cannot be reached', async () => {
    const { account, chooser, reload } = await chooserFor('offline');
    chooser.mode = 'online';
    chooser.typed(test.server.url);
    expect(await chooser.apply()).toBe(true);
    expect(chooser.success).toBe(
      'Online-Modus aktiv. Melde dich oben rechts an oder lege ein Profil an.',
    );
    expect([account.mode, account.status, chooser.changed]).toEqual(['online', 'verbunden', false]);
    expect(reload).toHaveBeenCalledTimes(1);

    chooser.typed(`127.0.0.1:${await closedPort()}`);
    expect(await chooser.apply()).toBe(true);
    expect(chooser.success).toBe(
      'Online-Modus eingestellt, der Server ist aber gerade nicht erreichbar.',
    );
  });

  it('to offline, copies every kind of entry of the profile onto the device first, or nothing when asked not to', async () => {
    for (const copy of [true, false]) {
      freshDevice();
      const { account, chooser } = await chooserFor('online');
      await withLearnedProfile(account);
      chooser.mode = 'offline';
      expect(chooser.offersCopy).toBe(true);
      chooser.copy = copy;
      expect(await chooser.apply()).toBe(true);
      expect(chooser.success).toBe('Offline-Modus aktiv. Alles bleibt auf diesem Gerät.');
      expect([account.mode, account.profile, chooser.offersCopy]).toEqual(['offline', null, false]);

      const progress = await account.localStore.load();
      const cards = await account.localUserData.loadOwnCards();
      if (!copy) {
        expect([Object.keys(progress).length, cards.length]).toEqual([0, 0]);
        continue;
      }
      expect(progress['2.7 Kreuzprodukt#1']).toEqual({
        box: 4,
        reviewed: '2026-12-10T08:00:00.000Z',
      });
      expect(cards).toMatchObject([{ topic: 'kreuz', q: 'Betrag?', a: 'Fläche' }]);
      // The own card's progress follows the card to its new id on the device.
      expect(progress[`own:${cards[0].id}`]).toMatchObject({ box: 2 });
      expect((await account.localUserData.loadExercises())['et:12']?.status).toBe('erledigt');
      expect((await account.localUserData.loadNotes())['topic:kreuz']?.text).toBe(
        'rechte Hand: \\(\\vec a \\times \\vec b\\)',
      );
    }
  });

  it('a copy that fails stops before the switch: still signed in, the profile untouched', async () => {
    const failures: [
      string,
      (account: Awaited<ReturnType<typeof chooserFor>>['account']) => Promise<void>,
    ][] = [
      ['the device storage is full', async () => void (device.failWrites = true)],
      // An entry the device cannot hold (a key every object already has) would be left out.
      [
        'an entry the device cannot hold',
        (account) =>
          account.store.save('constructor', { box: 3, reviewed: '2026-12-12T08:00:00.000Z' }),
      ],
      ['the connection is gone', async (account) => void (await account.db.close())],
    ];
    for (const [label, fail] of failures) {
      freshDevice();
      const { account, chooser } = await chooserFor('online');
      await withLearnedProfile(account);
      const name = account.profile!.name;
      await fail(account);
      chooser.mode = 'offline';
      expect(await chooser.apply(), label).toBe(false);
      expect(chooser.error, label).toBe(SWITCH_FAILED);
      expect([account.mode, account.profile?.name], label).toEqual(['online', name]);
      const [rows] = (await test.server.root(
        'SELECT VALUE card FROM progress WHERE owner.name = $name',
        { name },
      )) as string[][];
      expect(rows.length, label).toBeGreaterThanOrEqual(2);
    }
  });
});
