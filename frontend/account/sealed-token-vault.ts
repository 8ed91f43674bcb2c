// The sign-in tokens in a plain browser: sealed with AES-GCM under a key that is made inside the
// browser as non-extractable and kept in IndexedDB, so a script that reads local storage finds
// only ciphertext and no way to the key's bytes. The server address is the seal's associated
// data: a pair opens only for the address it came from.
import { base64ToBytes, bytesToBase64 } from '$lib/shell/base64';
import { idbRequest, type ObjectStorePlace } from '$lib/shell/idb-request';
import {
  browserStorage,
  readJson,
  writeJson,
  type DeviceStorage,
} from '$lib/stores/device-storage';
import {
  takeOverPlainTokens,
  tokenPair,
  TOKEN_KEY,
  type SignInTokens,
  type TokenVault,
} from './session-tokens';

const KEYS: ObjectStorePlace = { database: 'zahlenhain-keys', version: 1, store: 'keys' };
const TOKEN_KEY_NAME = 'sign-in-tokens';
const SEAL = 'AES-GCM';

interface SealedPair {
  iv: string;
  sealed: string;
}

function isSealedPair(value: unknown): value is SealedPair {
  const { iv, sealed } = (value ?? {}) as Record<string, unknown>;
  return typeof iv === 'string' && typeof sealed === 'string';
}

export interface SealingAccess {
  storage(): DeviceStorage | null;
  indexedDB(): IDBFactory;
  crypto(): Crypto;
}

export const browserSealingAccess: SealingAccess = {
  storage: browserStorage,
  indexedDB: () => globalThis.indexedDB,
  crypto: () => globalThis.crypto,
};

const utf8 = (text: string) => new TextEncoder().encode(text);

export class SealedTokenVault implements TokenVault {
  readonly #access: SealingAccess;
  #key: Promise<CryptoKey> | null = null;

  constructor(access: SealingAccess = browserSealingAccess) {
    this.#access = access;
  }

  async load(url: string): Promise<SignInTokens | null> {
    await takeOverPlainTokens(this.#access.storage(), this, url);
    const stored = readJson(this.#access.storage(), TOKEN_KEY, isSealedPair, () => null);
    if (!stored) return null;
    try {
      const key = await this.#sealingKey();
      const opened = await this.#access
        .crypto()
        .subtle.decrypt(
          { name: SEAL, iv: base64ToBytes(stored.iv), additionalData: utf8(url) },
          key,
          base64ToBytes(stored.sealed),
        );
      return tokenPair(JSON.parse(new TextDecoder().decode(opened)));
    } catch {
      // another address's pair, or a key that is gone: nothing to offer
      return null;
    }
  }

  async save(url: string, tokens: SignInTokens): Promise<void> {
    const pair = tokenPair(tokens);
    if (!pair) throw new Error('no sign-in tokens to keep');
    const key = await this.#sealingKey();
    const iv = this.#access.crypto().getRandomValues(new Uint8Array(12));
    const sealed = await this.#access
      .crypto()
      .subtle.encrypt(
        { name: SEAL, iv, additionalData: utf8(url) },
        key,
        utf8(JSON.stringify(pair)),
      );
    const value: SealedPair = {
      iv: bytesToBase64(iv),
      sealed: bytesToBase64(new Uint8Array(sealed)),
    };
    writeJson(this.#access.storage(), TOKEN_KEY, value);
  }

  async clear(): Promise<void> {
    this.#access.storage()?.removeItem(TOKEN_KEY);
  }

  async has(): Promise<boolean> {
    return Boolean(this.#access.storage()?.getItem(TOKEN_KEY));
  }

  /** The page's sealing key, made on first use; the promise is kept so that only one is made. */
  #sealingKey(): Promise<CryptoKey> {
    this.#key ??= this.#loadOrMakeKey().catch((error: unknown) => {
      this.#key = null;
      throw error;
    });
    return this.#key;
  }

  async #loadOrMakeKey(): Promise<CryptoKey> {
    const factory = this.#access.indexedDB();
    const found = await idbRequest<unknown>(factory, KEYS, 'readonly', (store) =>
      store.get(TOKEN_KEY_NAME),
    );
    if (found instanceof CryptoKey) return found;
    const made = await this.#access
      .crypto()
      .subtle.generateKey({ name: SEAL, length: 256 }, false, ['encrypt', 'decrypt']);
    await idbRequest(factory, KEYS, 'readwrite', (store) => store.put(made, TOKEN_KEY_NAME));
    return made;
  }
}
