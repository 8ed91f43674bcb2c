// The server always keeps an administrator who can sign in: the last active one can be neither
// demoted, blocked nor deleted, by another administrator, by itself or by root, also when two
// administrators act against each other at the same moment.
import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { failure, useTestServer } from './clients.mjs';
import { SEED_ADMIN, SEED_INVITES } from './test-server.mjs';

const db = useTestServer();

/** @typedef {import('surrealdb').Surreal} Surreal */

/** Names of the profiles that are admin and not blocked, as root sees them. */
async function activeAdmins() {
  const [names] = await db.server.root(
    "SELECT VALUE name FROM profile WHERE role = 'admin' AND blocked != true ORDER BY name",
  );
  return names;
}

/** The profile's record id, as root finds it by name. */
async function idOf(/** @type {string} */ name) {
  const [[id]] = /** @type {any} */ (
    await db.server.root('SELECT VALUE id FROM profile WHERE name = $name', { name })
  );
  return id;
}

/** The rows a write of the client returned; [] when the server refused it with an error. */
async function written(/** @type {Surreal} */ client, /** @type {string} */ query, vars = {}) {
  try {
    const [rows] = /** @type {any} */ (await client.query(query, vars));
    return rows;
  } catch {
    return [];
  }
}

let admina = /** @type {Surreal} */ (/** @type {unknown} */ (undefined));
let second = /** @type {Surreal} */ (/** @type {unknown} */ (undefined));
let secondName = '';

beforeEach(async () => {
  await db.ready();
  // Admina is the only administrator; a second profile becomes admin only where a test says so.
  admina ??= (await db.signIn(SEED_ADMIN.name, SEED_ADMIN.password)).db;
  secondName = db.uniqueName('zweite');
  second = (await db.signUp(secondName, SEED_INVITES.open.code)).db;
  await db.server.root("UPDATE profile SET role = 'mitglied' WHERE name != $admin", {
    admin: SEED_ADMIN.name,
  });
});

const makeAdmin = (/** @type {string} */ name) =>
  db.server.root("UPDATE profile SET role = 'admin', blocked = NONE WHERE name = $name", { name });

test('the only administrator cannot delete itself, and root can neither demote, block nor delete it', async () => {
  assert.deepEqual(await written(admina, 'DELETE $auth RETURN id'), []);
  const id = await idOf(SEED_ADMIN.name);
  for (const change of [
    "UPDATE $id SET role = 'tutor'",
    'UPDATE $id SET role = NONE',
    'UPDATE $id SET blocked = true',
    'DELETE $id',
  ]) {
    assert.match(String(await failure(db.server.root(change, { id }))), /letzte Admin/, change);
  }
  assert.deepEqual(await activeAdmins(), [SEED_ADMIN.name]);
});

test('with a second administrator either may be demoted, blocked or deleted, but not both', async () => {
  /** @type {[string, (target: unknown) => [string, Record<string, unknown>]][]} */
  const changes = [
    ['demote', (id) => ["UPDATE $id SET role = 'mitglied' RETURN id", { id }]],
    ['block', (id) => ['UPDATE $id SET blocked = true RETURN id', { id }]],
  ];
  for (const [label, change] of changes) {
    await makeAdmin(secondName);
    const [first, then] = [change(await idOf(secondName)), change(await idOf(SEED_ADMIN.name))];
    assert.equal((await written(admina, ...first)).length, 1, label);
    // The second profile is no longer an active admin: it may not act, and Admina stays.
    assert.deepEqual(await written(second, ...then), [], label);
    assert.deepEqual(await activeAdmins(), [SEED_ADMIN.name], label);
  }
  await makeAdmin(secondName);
  assert.equal((await written(second, 'DELETE $auth RETURN id')).length, 1);
  assert.deepEqual(await written(admina, 'DELETE $auth RETURN id'), []);
  assert.deepEqual(await activeAdmins(), [SEED_ADMIN.name]);
});

test('two administrators demoting, blocking or deleting each other at once leave one of them', async () => {
  const moves = [
    "UPDATE $id SET role = 'mitglied' RETURN id",
    'UPDATE $id SET blocked = true RETURN id',
    'DELETE $id RETURN id',
  ];
  for (let round = 0; round < 12; round++) {
    // A fresh second administrator each round, since Admina may delete it.
    const name = db.uniqueName('rivalin');
    const rival = (await db.signUp(name, SEED_INVITES.open.code)).db;
    await makeAdmin(name);
    const [adminaId, rivalId] = [await idOf(SEED_ADMIN.name), await idOf(name)];
    const results = await Promise.all([
      written(admina, moves[round % 3], { id: rivalId }),
      written(rival, moves[round % 2], { id: adminaId }),
    ]);
    const admins = await activeAdmins();
    assert.equal(admins.length, 1, `round ${round}: ${JSON.stringify(results)}`);
    if (!admins.includes(SEED_ADMIN.name)) {
      // The rival won: Admina gets her role back and the rival loses it for the next round.
      await makeAdmin(SEED_ADMIN.name);
      await db.server.root("UPDATE profile SET role = 'mitglied' WHERE name = $name", { name });
    }
  }
});
