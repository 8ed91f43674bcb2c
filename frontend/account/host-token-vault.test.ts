import { describe, expect, it } from 'vitest';
import type { HostBridge } from '$lib/shell/host-bridge';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import { HostTokenVault } from './host-token-vault';
import { TOKEN_KEY } from './session-tokens';

const SERVER = 'wss://lernen.example.org/rpc';
const PAIR = { access: 'eyJ.zugang.token', refresh: 'surreal-refresh-geheim' };

/** The host's protected storage as the three commands reach it. */
class FakeSecretHost implements HostBridge {
  secret: string | null = null;
  readonly calls: string[] = [];

  async invoke(command: string, args?: unknown): Promise<unknown> {
    this.calls.push(command);
    if (command === 'plugin:secret|load') return this.secret;
    if (command === 'plugin:secret|store') this.secret = (args as { value: string }).value;
    else if (command === 'plugin:secret|clear') this.secret = null;
    else throw new Error(`Command ${command} not allowed by ACL`);
    return null;
  }
}

function vault(storage = new MemoryStorage()) {
  const host = new FakeSecretHost();
  return {
    host,
    storage,
    vault: new HostTokenVault(
      () => host,
      () => storage,
    ),
  };
}

describe('host token vault', () => {
  it('keeps the pair in the host with its address and offers it to that address only', async () => {
    const { host, storage, vault: kept } = vault();
    await kept.save(SERVER, PAIR);
    expect(JSON.parse(host.secret!)).toEqual({ url: SERVER, ...PAIR });
    expect(storage.items.size).toBe(0);
    expect(await kept.load(SERVER)).toEqual(PAIR);
    expect(await kept.load('wss://andere.example.org/rpc')).toBeNull();
    await kept.clear();
    expect(await kept.has()).toBe(false);
  });

  it('moves a pair left in local storage into the host and removes it there', async () => {
    const {
      host,
      storage,
      vault: kept,
    } = vault(new MemoryStorage({ [TOKEN_KEY]: JSON.stringify(PAIR) }));
    expect(await kept.has()).toBe(true);
    expect(await kept.load(SERVER)).toEqual(PAIR);
    expect(storage.getItem(TOKEN_KEY)).toBeNull();
    expect(JSON.parse(host.secret!)).toEqual({ url: SERVER, ...PAIR });
  });

  it('reads an unreadable secret as nothing', async () => {
    const { host, vault: kept } = vault();
    for (const secret of ['kein json', '{"url":"x"}', JSON.stringify({ access: 'a' })]) {
      host.secret = secret;
      expect(await kept.load(SERVER)).toBeNull();
    }
  });
});
