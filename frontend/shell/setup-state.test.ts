import { describe, expect, it } from 'vitest';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import { SETUP_KEY, SetupState } from './setup-state.svelte';

describe('setupState', () => {
  it.each([
    ['nothing stored', {}, true],
    ['"fertig"', { [SETUP_KEY]: 'fertig' }, false],
    ['"fertig" as JSON', { [SETUP_KEY]: '"fertig"' }, true],
    ['"Fertig"', { [SETUP_KEY]: 'Fertig' }, true],
    ['another text', { [SETUP_KEY]: 'ja' }, true],
  ])('init with %s opens the wizard: %s', (_, stored, opens) => {
    const storage = new MemoryStorage(stored);
    const state = new SetupState(() => storage);
    state.init();
    expect(state.open).toBe(opens);
  });

  it('opens when the storage is missing or its read fails', () => {
    const none = new SetupState(() => null);
    none.init();
    expect(none.open).toBe(true);
    const failing = new SetupState(() => ({
      getItem: () => {
        throw new DOMException('denied', 'SecurityError');
      },
      setItem: () => undefined,
      removeItem: () => undefined,
    }));
    failing.init();
    expect(failing.open).toBe(true);
  });

  it('finish stores "fertig" and closes; start opens again; a failed write still closes', () => {
    const storage = new MemoryStorage();
    const state = new SetupState(() => storage);
    state.init();
    state.finish();
    expect(state.open).toBe(false);
    expect(storage.getItem(SETUP_KEY)).toBe('fertig');
    state.start();
    expect(state.open).toBe(true);

    const full = new MemoryStorage();
    full.failWrites = true;
    const again = new SetupState(() => full);
    again.init();
    again.finish();
    expect(again.open).toBe(false);
    const next = new SetupState(() => full);
    next.init();
    expect(next.open).toBe(true);
  });
});
