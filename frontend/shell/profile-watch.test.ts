import { flushSync } from 'svelte';
import { describe, expect, it, vi } from 'vitest';
import { AccountState } from '$lib/account/account-store.svelte';
import { watchProfile } from './profile-watch.svelte';

describe('watchProfile', () => {
  it('reacts once at the start and exactly once per change of profile', () => {
    const account = new AccountState();
    const changed = vi.fn();
    const stop = watchProfile(account, changed);
    flushSync();
    expect(changed).toHaveBeenCalledTimes(1);

    account.profile = { id: 'p1', name: 'Mia', role: 'mitglied' };
    flushSync();
    expect(changed).toHaveBeenCalledTimes(2);

    account.status = 'verbunden';
    account.busy = true;
    flushSync();
    expect(changed).toHaveBeenCalledTimes(2);

    account.profile = null;
    flushSync();
    expect(changed).toHaveBeenCalledTimes(3);

    stop();
    account.profile = { id: 'p2', name: 'Jo', role: 'tutor' };
    flushSync();
    expect(changed).toHaveBeenCalledTimes(3);
  });
});
