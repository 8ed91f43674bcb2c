// Account objects for tests against the real test server: the mode setting and the tokens in
// memory, and clients that reach the server through Node's WebSocket.
import { createServer } from 'node:net';
import { Surreal } from 'surrealdb';
import { afterAll, beforeAll } from 'vitest';
import WebSocket from 'ws';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import { AccountState } from '../account-store.svelte';
import { MODE_KEY } from '../mode-setting';
import type { SignInTokens, TokenVault } from '../session-tokens';

/** Tokens kept in memory, bound to their address like the real vaults. */
export class MemoryTokenVault implements TokenVault {
  stored: { url: string; tokens: SignInTokens } | null = null;

  async load(url: string): Promise<SignInTokens | null> {
    return this.stored?.url === url ? { ...this.stored.tokens } : null;
  }

  async save(url: string, tokens: SignInTokens): Promise<void> {
    this.stored = { url, tokens: { ...tokens } };
  }

  async clear(): Promise<void> {
    this.stored = null;
  }

  async has(): Promise<boolean> {
    return this.stored !== null;
  }
}

export const nodeClient = () =>
  new Surreal({ websocketImpl: WebSocket as unknown as typeof globalThis.WebSocket });

/** A client of the server at `url`, signed up as a new profile with the invitation `code`. */
export async function signedUpClient(url: string, name: string, code: string): Promise<Surreal> {
  const db = nodeClient();
  await db.connect(url, { namespace: 'zahlenhain', database: 'lernhilfe', reconnect: false });
  await db.signup({
    namespace: 'zahlenhain',
    database: 'lernhilfe',
    access: 'profile',
    variables: { name, password: 'geheim123', code },
  });
  return db;
}

/** A client of the server at `url`, signed in as an existing profile. */
export async function signedInClient(url: string, name: string, password: string) {
  const db = nodeClient();
  await db.connect(url, { namespace: 'zahlenhain', database: 'lernhilfe', reconnect: false });
  await db.signin({
    namespace: 'zahlenhain',
    database: 'lernhilfe',
    access: 'profile',
    variables: { name, password },
  });
  return db;
}

const made: AccountState[] = [];

/** An account whose stored mode is online with the given address; `init` has not run yet. */
export function onlineAccount(url: string, vault = new MemoryTokenVault()) {
  const storage = new MemoryStorage({ [MODE_KEY]: JSON.stringify({ mode: 'online', url }) });
  const account = new AccountState({ vault, storage: () => storage, newClient: nodeClient });
  made.push(account);
  return { account, vault, storage };
}

/** Closes the connections of every account made so far. */
export async function closeAccounts(): Promise<void> {
  await Promise.all(made.splice(0).map((account) => account.db.close().catch(() => undefined)));
}

/** A port on 127.0.0.1 that nothing listens on. */
export async function closedPort(): Promise<number> {
  const server = createServer();
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as { port: number };
  await new Promise((resolve) => server.close(resolve));
  return port;
}

/** What the tests need of the test server (its module lies outside the front end). */
interface RunningServer {
  url: string;
  root(query: string, vars?: Record<string, unknown>): Promise<unknown[]>;
  close(): Promise<void>;
}

/**
 * A test server for the file's tests, started before them and closed, with every client made
 * through it, after them. New members sign up with `openCode` unless given another code.
 */
export function useServerClients(start: () => Promise<RunningServer>, openCode: string) {
  let server: RunningServer | undefined;
  const clients: Surreal[] = [];
  let names = 0;
  beforeAll(async () => {
    server = await start();
  });
  afterAll(async () => {
    await Promise.all(clients.map((db) => db.close().catch(() => undefined)));
    await server?.close();
  });
  const running = () => {
    if (!server) throw new Error('the test server starts before the tests');
    return server;
  };
  const kept = (db: Surreal) => (clients.push(db), db);
  return {
    get server() {
      return running();
    },
    /** A name no other profile of the file has. */
    uniqueName: (prefix: string) => `${prefix}${++names}`,
    /** A client signed up as a new member with the name. */
    member: async (name: string, code: string = openCode) =>
      kept(await signedUpClient(running().url, name, code)),
    /** A client signed in as an existing profile. */
    signIn: async (name: string, password: string) =>
      kept(await signedInClient(running().url, name, password)),
  };
}
