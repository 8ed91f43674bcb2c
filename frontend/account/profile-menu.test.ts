// @vitest-environment node
// The account menu's rules against the real test server: the form, the take-over of the
// device's card progress, and a failed take-over that says so and leaves the device as it was.
import { afterAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { SEED_INVITES, startTestServer } from '../../tests/database/test-server.mjs';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import { ProfileMenuState, TAKE_OVER_FAILED } from './profile-menu.svelte';
import { closeAccounts, onlineAccount, useServerClients } from './testing/test-account';

const test = useServerClients(startTestServer, SEED_INVITES.open.code);

// The device stores of an account keep their entries in the page's local storage.
beforeEach(() => {
  vi.stubGlobal('localStorage', new MemoryStorage());
});
afterAll(async () => {
  vi.unstubAllGlobals();
  await closeAccounts();
});

/** A connected account with card progress on its device, and its menu. */
async function menuWithDeviceCards(cards: Record<string, { box: number; reviewed: string }>) {
  const { account } = onlineAccount(test.server.url);
  await account.init();
  for (const [card, progress] of Object.entries(cards)) await account.local.save(card, progress);
  return { account, menu: new ProfileMenuState(account) };
}

describe('ProfileMenuState', () => {
  it('signs up through the form, empties password and code, and takes over the newer device entries', async () => {
    const { account, menu } = await menuWithDeviceCards({
      '1.1 Mengen#1': { box: 3, reviewed: '2026-12-01T10:00:00.000Z' },
      '1.1 Mengen#2': { box: 2, reviewed: '2026-12-01T10:00:00.000Z' },
    });
    menu.toggle();
    expect(menu.open).toBe(true);
    menu.tab = 'signup';
    menu.name = test.uniqueName('menue');
    menu.password = 'geheim123';
    menu.code = SEED_INVITES.open.code;
    await menu.submit();
    expect(account.profile?.name).toBe(menu.name);
    expect([menu.password, menu.code, menu.deviceCards]).toEqual(['', '', 2]);

    // The profile already knows one card from a later review: only the other one is copied.
    await account.store.save('1.1 Mengen#2', { box: 4, reviewed: '2026-12-05T10:00:00.000Z' });
    await menu.takeOver();
    expect(menu.info).toBe('1 Karten übernommen. Lade die Karteikarten neu, um sie zu sehen.');
    expect(await account.store.load()).toMatchObject({
      '1.1 Mengen#1': { box: 3 },
      '1.1 Mengen#2': { box: 4 },
    });
    await menu.takeOver();
    expect(menu.info).toBe('Nichts zu übernehmen, das Profil ist schon aktueller.');
    menu.toggle();
    expect([menu.open, menu.info]).toEqual([false, '']);
  });

  it('a failed sign-in leaves the form as it was and shows the account error', async () => {
    const { account, menu } = await menuWithDeviceCards({});
    menu.name = 'niemand';
    menu.password = 'falsch123';
    await menu.submit();
    expect(account.profile).toBeNull();
    expect(account.error).toBe('Name oder Passwort falsch.');
    expect(menu.password).toBe('falsch123');
  });

  it('a take-over the server refuses says so, and the device keeps every entry', async () => {
    const device = {
      '2.7 Kreuzprodukt#1': { box: 2, reviewed: '2026-12-01T10:00:00.000Z' },
      '2.7 Kreuzprodukt#2': { box: 5, reviewed: '2026-12-02T10:00:00.000Z' },
    };
    const { account, menu } = await menuWithDeviceCards(device);
    menu.name = test.uniqueName('menue');
    menu.password = 'geheim123';
    menu.code = SEED_INVITES.open.code;
    menu.tab = 'signup';
    await menu.submit();
    // Blocked meanwhile by an administrator: every write of the profile is refused.
    await test.server.root('UPDATE profile SET blocked = true WHERE name = $name', {
      name: menu.name,
    });
    await menu.takeOver();
    expect([menu.failure, menu.info]).toEqual([TAKE_OVER_FAILED, '']);
    expect(await account.localStore.load()).toEqual(device);
  });
});
