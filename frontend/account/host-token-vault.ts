// The sign-in tokens on the desktop: the host keeps them in the operating system's protected
// storage for the current user (the Secret Service), through three commands that only the window
// "main" may call. The front end hands over one JSON text; the host never reads into it.
import { invokeHost, type HostBridge } from '$lib/shell/host-bridge';
import { browserStorage, type DeviceStorage } from '$lib/stores/device-storage';
import {
  plainTokens,
  takeOverPlainTokens,
  tokenPair,
  TOKEN_KEY,
  type SignInTokens,
  type TokenVault,
} from './session-tokens';

interface StoredPair extends SignInTokens {
  url: string;
}

export class HostTokenVault implements TokenVault {
  readonly #bridge: () => HostBridge;
  readonly #storage: () => DeviceStorage | null;

  constructor(bridge: () => HostBridge, storage: () => DeviceStorage | null = browserStorage) {
    this.#bridge = bridge;
    this.#storage = storage;
  }

  /** A pair an earlier build left in local storage moves into the protected storage first. */
  async load(url: string): Promise<SignInTokens | null> {
    await takeOverPlainTokens(this.#storage(), this, url);
    const stored = await this.#read();
    return stored && stored.url === url ? tokenPair(stored) : null;
  }

  async save(url: string, tokens: SignInTokens): Promise<void> {
    const pair = tokenPair(tokens);
    if (!pair) throw new Error('no sign-in tokens to keep');
    const value: StoredPair = { url, ...pair };
    await invokeHost(this.#bridge(), 'plugin:secret|store', { value: JSON.stringify(value) });
  }

  async clear(): Promise<void> {
    await invokeHost(this.#bridge(), 'plugin:secret|clear', {});
  }

  async has(): Promise<boolean> {
    return (
      plainTokens(this.#storage()?.getItem(TOKEN_KEY) ?? null) !== null ||
      (await this.#read()) !== null
    );
  }

  async #read(): Promise<StoredPair | null> {
    const text = await invokeHost(this.#bridge(), 'plugin:secret|load', {});
    if (typeof text !== 'string') return null;
    try {
      const value = JSON.parse(text) as Record<string, unknown>;
      const pair = tokenPair(value);
      return pair && typeof value.url === 'string' ? { url: value.url, ...pair } : null;
    } catch {
      return null;
    }
  }
}
