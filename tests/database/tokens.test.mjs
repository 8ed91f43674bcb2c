// Sign-in tokens against a server whose access tokens live two seconds: renewal by the client,
// resuming with a stored pair, rotation and revocation of refresh tokens, and what the tokens of a
// blocked or deleted profile are still good for.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { failure, useTestServer } from './clients.mjs';
import { SEED_INVITES } from './test-server.mjs';

const db = useTestServer({ tokenLifetime: '2s' });

const PROFILE_QUERY = 'SELECT meta::id(id) AS id, name, role FROM ONLY $auth';
const sleep = (/** @type {number} */ ms) => new Promise((resolve) => setTimeout(resolve, ms));

test('the client renews short-lived tokens by itself and reports each new pair', async () => {
  const { db: client, tokens } = await db.signUp(db.uniqueName(), SEED_INVITES.open.code);
  /** @type {unknown[]} */
  const reported = [];
  client.subscribe('auth', (pair) => reported.push(pair));
  await sleep(3500);
  const [profile] = /** @type {any} */ (await client.query(PROFILE_QUERY).json());
  assert.ok(profile.name);
  const renewed = /** @type {any[]} */ (reported).filter(Boolean);
  assert.ok(renewed.length >= 1, 'no renewed pair was reported');
  assert.notEqual(renewed.at(-1).access, tokens.access);
  assert.notEqual(renewed.at(-1).refresh, tokens.refresh);
});

test('a stored pair resumes on a new connection once; its refresh token is then used up', async () => {
  const name = db.uniqueName();
  const { db: first, tokens } = await db.signUp(name, SEED_INVITES.open.code);
  await first.close();
  await sleep(2500); // the access token has expired
  const resumed = await db.connect();
  const renewed = await resumed.authenticate(tokens);
  assert.ok(renewed.refresh && renewed.refresh !== tokens.refresh);
  const [profile] = /** @type {any} */ (await resumed.query(PROFILE_QUERY).json());
  assert.equal(profile.name, name);
  assert.notEqual(await failure((await db.connect()).authenticate(tokens)), null);
});

test('a revoked refresh token cannot be exchanged', async () => {
  const { db: client, tokens } = await db.signUp(db.uniqueName(), SEED_INVITES.open.code);
  await client.revoke(tokens);
  assert.notEqual(await failure((await db.connect()).authenticate(tokens)), null);
});

test("a blocked or deleted profile's tokens open nothing", async () => {
  for (const [label, change] of [
    ['blocked', 'UPDATE profile SET blocked = true WHERE name = $name'],
    ['deleted', 'DELETE profile WHERE name = $name'],
  ]) {
    const name = db.uniqueName();
    const { tokens } = await db.signUp(name, SEED_INVITES.open.code);
    const other = await db.signUp(db.uniqueName(), SEED_INVITES.open.code);
    await db.server.root(change, { name });
    // The access token alone is refused outright.
    assert.notEqual(await failure((await db.connect()).authenticate(tokens.access)), null, label);
    // A refresh may still hand out a pair, but the profile cannot load itself with it.
    const refreshed = await db.connect();
    if ((await failure(refreshed.authenticate(tokens))) === null) {
      const loaded = await refreshed
        .query(PROFILE_QUERY)
        .json()
        .then(
          ([profile]) => profile,
          () => undefined,
        );
      assert.equal(loaded?.name, undefined, label);
    }
    await other.db.close();
  }
});
