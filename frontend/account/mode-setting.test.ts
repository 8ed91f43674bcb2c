import { describe, expect, it } from 'vitest';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import { loadModeSetting, MODE_KEY, saveModeSetting } from './mode-setting';
import { serverDefaults } from './server-defaults';

const LOCAL = 'ws://localhost:8000/rpc';

describe('mode setting', () => {
  it.each([
    ['nothing stored', undefined, false, 'offline', serverDefaults.url],
    ['nothing stored but tokens', undefined, true, 'online', serverDefaults.url],
    ['broken JSON, even with tokens', '{mode', true, 'offline', serverDefaults.url],
    ['an unknown mode with tokens', '{"mode":"lokal"}', true, 'online', serverDefaults.url],
    ['offline with tokens', `{"mode":"offline","url":"${LOCAL}"}`, true, 'offline', LOCAL],
    [
      'online without an address',
      '{"mode":"online","url":""}',
      false,
      'online',
      serverDefaults.url,
    ],
    ['a stored null', 'null', false, 'offline', serverDefaults.url],
  ])('%s reads as %s', (_case, stored, tokens, mode, url) => {
    const storage = new MemoryStorage(stored === undefined ? {} : { [MODE_KEY]: stored });
    expect(loadModeSetting(storage, tokens)).toEqual({ mode, url });
  });

  it('writes mode and address, and ignores a storage that refuses', () => {
    const storage = new MemoryStorage();
    saveModeSetting({ mode: 'online', url: LOCAL }, storage);
    expect(JSON.parse(storage.getItem(MODE_KEY)!)).toEqual({ mode: 'online', url: LOCAL });
    storage.failWrites = true;
    expect(() => saveModeSetting({ mode: 'offline', url: LOCAL }, storage)).not.toThrow();
  });
});
