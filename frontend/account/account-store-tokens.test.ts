// @vitest-environment node
// AccountStore against a server whose access tokens live two seconds.
import { afterAll, beforeAll, expect, it } from 'vitest';
import {
  SEED_INVITES,
  startTestServer,
  type TestServer,
} from '../../tests/database/test-server.mjs';
import { SIGNED_OUT_BY_SERVER } from './account-store.svelte';
import { closeAccounts, nodeClient, onlineAccount } from './testing/test-account';

let server: TestServer;
const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

beforeAll(async () => {
  server = await startTestServer({ tokenLifetime: '2s' });
});
afterAll(async () => {
  await closeAccounts();
  await server.close();
});

it('keeps each pair the client renews by itself and stays signed in', async () => {
  const { account, vault } = onlineAccount(server.url);
  await account.init();
  expect(await account.signup('dauerhaft', 'geheim123', SEED_INVITES.open.code)).toBe(true);
  const first = vault.stored!.tokens;
  await sleep(3500);
  expect(vault.stored!.tokens.access).not.toBe(first.access);
  expect(vault.stored!.tokens.refresh).not.toBe(first.refresh);
  await account.store.save('1.1 Mengen#1', { box: 3, reviewed: new Date().toISOString() });
  expect(await account.store.load()).toHaveProperty(['1.1 Mengen#1', 'box'], 3);
  expect(account.profile?.name).toBe('dauerhaft');
});

it('signs out with a message when the client loses the sign-in by itself', async () => {
  const { account, vault } = onlineAccount(server.url);
  await account.init();
  expect(await account.signup('widerrufen', 'geheim123', SEED_INVITES.open.code)).toBe(true);
  // Another device signs the refresh token off; the renewal before expiry then fails.
  const other = nodeClient();
  await other.connect(server.url, {
    namespace: 'zahlenhain',
    database: 'lernhilfe',
    reconnect: false,
  });
  await other.authenticate(vault.stored!.tokens.access);
  await other.revoke(vault.stored!.tokens);
  await other.close();
  await expect.poll(() => account.profile, { timeout: 6000, interval: 100 }).toBeNull();
  expect(account.error).toBe(SIGNED_OUT_BY_SERVER);
  expect(vault.stored).toBeNull();
  expect(account.store).toBe(account.localStore);
});
