// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { FakeIndexedDB } from '$lib/shell/testing/fake-indexeddb';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import { SealedTokenVault } from './sealed-token-vault';
import { TOKEN_KEY } from './session-tokens';

const SERVER = 'wss://lernen.example.org/rpc';
const PAIR = { access: 'eyJ.zugang.token', refresh: 'surreal-refresh-geheim' };

function vault(storage = new MemoryStorage(), idb = new FakeIndexedDB()) {
  const made = new SealedTokenVault({
    storage: () => storage,
    indexedDB: () => idb as unknown as IDBFactory,
    crypto: () => globalThis.crypto,
  });
  return { vault: made, storage, idb };
}

describe('sealed token vault', () => {
  it('keeps the pair only as ciphertext, under a key that cannot be read out', async () => {
    const { vault: sealed, storage, idb } = vault();
    await sealed.save(SERVER, PAIR);
    const text = storage.getItem(TOKEN_KEY) ?? '';
    expect(text).not.toContain(PAIR.access);
    expect(text).not.toContain(PAIR.refresh);
    expect(await sealed.load(SERVER)).toEqual(PAIR);
    expect(await sealed.has()).toBe(true);
    const [key] = [...idb.databases.get('zahlenhain-keys')!.get('keys')!.values()] as CryptoKey[];
    expect(key.extractable).toBe(false);
    await expect(globalThis.crypto.subtle.exportKey('raw', key)).rejects.toThrow();
  });

  it('opens a pair only for the address it came from', async () => {
    const { vault: sealed } = vault();
    await sealed.save(SERVER, PAIR);
    expect(await sealed.load('wss://andere.example.org/rpc')).toBeNull();
    expect(await sealed.load(SERVER)).toEqual(PAIR);
  });

  it('reads nothing once the key or the pair is gone', async () => {
    const first = vault();
    await first.vault.save(SERVER, PAIR);
    // The same stored text without the key it was sealed under, as after clearing site data.
    const keyless = vault(first.storage);
    expect(await keyless.vault.load(SERVER)).toBeNull();
    await first.vault.clear();
    expect(await first.vault.has()).toBe(false);
    expect(await first.vault.load(SERVER)).toBeNull();
  });

  it.each([
    ['a JSON pair', JSON.stringify(PAIR), PAIR],
    ['a bare access token', 'eyJ.nur.zugang', { access: 'eyJ.nur.zugang' }],
  ])('seals %s left in the clear and removes the clear text', async (_case, text, expected) => {
    const { vault: sealed, storage } = vault(new MemoryStorage({ [TOKEN_KEY]: text }));
    expect(await sealed.has()).toBe(true);
    expect(await sealed.load(SERVER)).toEqual(expected);
    expect(storage.getItem(TOKEN_KEY)).not.toContain(expected.access);
    expect(await sealed.load(SERVER)).toEqual(expected);
  });

  it('reads text that is no pair as nothing', async () => {
    for (const text of ['{kaputt', '{"refresh":"nur"}', '']) {
      const { vault: sealed } = vault(new MemoryStorage({ [TOKEN_KEY]: text }));
      expect(await sealed.load(SERVER)).toBeNull();
    }
  });
});
