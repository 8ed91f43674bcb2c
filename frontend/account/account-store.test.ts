import { beforeEach, describe, expect, it } from 'vitest';
import { selectedStores } from '$lib/stores/store-selector';
import { AccountState, AccountStore } from './account-store.svelte';
import { MODE_KEY } from './mode-setting';
import { serverDefaults } from './server-defaults';

beforeEach(() => localStorage.clear());

describe('AccountStore offline', () => {
  it.each([
    ['nothing stored', undefined, 'offline', serverDefaults.url],
    ['broken JSON', '{mode', 'offline', serverDefaults.url],
    ['an unknown mode', '{"mode":"lokal"}', 'offline', serverDefaults.url],
    [
      'offline with an address',
      '{"mode":"offline","url":"ws://localhost:8000/rpc"}',
      'offline',
      'ws://localhost:8000/rpc',
    ],
    ['online without an address', '{"mode":"online","url":""}', 'online', serverDefaults.url],
  ])('init with %s gives mode %s', async (_case, stored, mode, url) => {
    if (stored !== undefined) localStorage.setItem(MODE_KEY, stored);
    const account = new AccountState();
    await account.init();
    expect(account.mode).toBe(mode);
    expect(account.serverUrl).toBe(url);
    if (mode === 'offline') expect(account.status).toBe('offline');
  });

  it('runs init once and hands out the local stores while no profile is signed in', async () => {
    const account = new AccountState();
    await account.init();
    localStorage.setItem(MODE_KEY, '{"mode":"online"}');
    await account.init();
    expect(account.mode).toBe('offline');
    expect(account.profile).toBeNull();
    expect(account.store).toBe(account.localStore);
    expect(account.userData).toBe(account.localUserData);
    expect(account.canInvite).toBe(false);
  });

  it('is the selector through which the data layer loads and writes', () => {
    expect(selectedStores()).toBe(AccountStore);
    expect(selectedStores().userData).toBe(AccountStore.localUserData);
  });
});
