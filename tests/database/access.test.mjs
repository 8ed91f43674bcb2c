// Sign-up, sign-in and the authentication gate against the real engine with the project's schema.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { CborCodec, Uuid } from 'surrealdb';
import WebSocket from 'ws';
import { failure, rowsOrNull, useTestServer } from './clients.mjs';
import { SEED_ADMIN, SEED_INVITES } from './test-server.mjs';

const db = useTestServer();

/** @param {string} code */
async function usesOf(code) {
  const [uses] = await db.server.root(
    'SELECT VALUE uses FROM ONLY invite WHERE code_hash = crypto::sha256($code) LIMIT 1',
    { code },
  );
  return uses;
}

describe('sign-up', () => {
  test('needs a valid invitation code and counts a use only when it succeeds', async () => {
    const cases = [
      ['an open code', SEED_INVITES.open.code, true],
      ['a single-use code', SEED_INVITES.single.code, true],
      ['the single-use code again', SEED_INVITES.single.code, false],
      ['a revoked code', SEED_INVITES.revoked.code, false],
      ['an expired code', SEED_INVITES.expired.code, false],
      ['a used-up code', SEED_INVITES.usedUp.code, false],
      ['an unknown code', 'GIBT-ESNI-CHT2', false],
      ['no code', undefined, false],
    ];
    for (const [label, code, accepted] of cases) {
      const before = code && (await usesOf(code));
      const refusal = await failure(db.signUp(db.uniqueName(), /** @type {string} */ (code)));
      if (accepted) {
        assert.equal(refusal, null, label);
        assert.equal(await usesOf(/** @type {string} */ (code)), before + 1, label);
      } else {
        assert.match(String(refusal), /Einladungscode/, label);
        if (code) assert.equal(await usesOf(code), before, label);
      }
    }
  });

  test('a refused sign-up with a good code leaves the code unused', async () => {
    const taken = db.uniqueName();
    await db.signUp(taken, SEED_INVITES.open.code);
    const before = await usesOf(SEED_INVITES.open.code);
    const cases = [
      ['a name in use', taken, 'geheim123'],
      ['a name of one character', 'x', 'geheim123'],
      ['a name of 41 characters', 'n'.repeat(41), 'geheim123'],
      ['a name with blanks around it', ` ${db.uniqueName()} `, 'geheim123'],
      ['a password of five characters', db.uniqueName(), '12345'],
      ['a password of 257 characters', db.uniqueName(), 'p'.repeat(257)],
    ];
    for (const [label, name, password] of cases) {
      const refusal = await failure(db.signUp(name, SEED_INVITES.open.code, password));
      assert.notEqual(refusal, null, label);
      assert.doesNotMatch(String(refusal), /Einladungscode|gesperrt/, label);
    }
    assert.equal(await usesOf(SEED_INVITES.open.code), before);
  });

  test('gives the new profile no role, whatever the client sends', async () => {
    const name = db.uniqueName();
    const client = await db.connect();
    await client.signup({
      namespace: 'zahlenhain',
      database: 'lernhilfe',
      access: 'profile',
      variables: { name, password: 'geheim123', code: SEED_INVITES.open.code, role: 'admin' },
    });
    const [row] = await db.server.root(
      'SELECT role, created FROM ONLY profile WHERE name = $name LIMIT 1',
      {
        name,
      },
    );
    assert.equal(/** @type {any} */ (row).role, undefined);
    assert.ok(/** @type {any} */ (row).created);
  });

  test('parallel sign-ups on a single-use code create one profile', async () => {
    const code = 'RENN-ENUM-DENP';
    await db.server.root(
      "CREATE invite SET code_hash = crypto::sha256($code), label = 'Wettlauf', expires = time::now() + 1d, max_uses = 1",
      { code },
    );
    const names = Array.from({ length: 12 }, () => db.uniqueName('renner'));
    const clients = await Promise.all(names.map(() => db.connect()));
    const outcomes = await Promise.allSettled(
      clients.map((client, i) =>
        client.signup({
          namespace: 'zahlenhain',
          database: 'lernhilfe',
          access: 'profile',
          variables: { name: names[i], password: 'geheim123', code },
        }),
      ),
    );
    assert.equal(outcomes.filter((o) => o.status === 'fulfilled').length, 1);
    const [created] = await db.server.root('SELECT VALUE name FROM profile WHERE name IN $names', {
      names,
    });
    assert.equal(/** @type {unknown[]} */ (created).length, 1);
    assert.equal(await usesOf(code), 1);
  });
});

describe('sign-in', () => {
  test('accepts the right password and refuses a blocked profile by name', async () => {
    const name = db.uniqueName();
    await db.signUp(name, SEED_INVITES.open.code, 'richtig123');
    assert.equal(await failure(db.signIn(name, 'richtig123')), null);
    for (const [label, who, password] of [
      ['a wrong password', name, 'falsch1234'],
      ['an unknown name', 'niemand', 'richtig123'],
    ]) {
      assert.doesNotMatch(String(await failure(db.signIn(who, password))), /gesperrt/, label);
    }
    await db.server.root('UPDATE profile SET blocked = true WHERE name = $name', { name });
    assert.match(String(await failure(db.signIn(name, 'richtig123'))), /gesperrt/);
    // Without the password nobody learns that the profile is blocked.
    assert.doesNotMatch(String(await failure(db.signIn(name, 'falsch1234'))), /gesperrt/);
  });

  test('signs the seeded administrator in', async () => {
    const { db: admin } = await db.signIn(SEED_ADMIN.name, SEED_ADMIN.password);
    const rows = await rowsOrNull(admin, 'SELECT name, role FROM ONLY $auth');
    assert.deepEqual(rows, { name: SEED_ADMIN.name, role: 'admin' });
  });
});

describe('the authentication gate', () => {
  const cbor = new CborCodec({});

  /** A raw connection that sends requests and reads their answers. */
  async function raw() {
    const socket = new WebSocket(db.server.url, 'cbor');
    await new Promise((resolve, reject) => socket.once('open', resolve).once('error', reject));
    let id = 0;
    return {
      /** @param {Record<string, unknown>} request */
      async call(request) {
        const mine = ++id;
        socket.send(cbor.encode({ id: mine, ...request }));
        for (;;) {
          const [data] = await new Promise((resolve) =>
            socket.once('message', (...args) => resolve(args)),
          );
          const answer = /** @type {any} */ (cbor.decode(new Uint8Array(data)));
          if (answer.id === mine) return answer;
        }
      },
      close: () => socket.close(),
    };
  }

  /** True when the call failed, as a whole or in its statement. */
  const refused = (/** @type {any} */ answer) =>
    Boolean(answer.error) || answer.result?.[0]?.status === 'ERR';

  test('lets nothing but signing in through before a sign-in, and closes again after invalidate', async () => {
    const connection = await raw();
    await connection.call({ method: 'use', params: ['zahlenhain', 'lernhilfe'] });
    for (const query of ['INFO FOR DB', 'REMOVE TABLE profile', 'SELECT * FROM profile']) {
      const answer = await connection.call({ method: 'query', params: [query] });
      assert.ok(answer.error, query);
    }
    for (const method of ['select', 'create', 'delete', 'run', 'export']) {
      assert.ok((await connection.call({ method, params: ['profile'] })).error, method);
    }
    const name = db.uniqueName();
    await db.signUp(name, SEED_INVITES.open.code);
    const signin = await connection.call({
      method: 'signin',
      params: [{ ns: 'zahlenhain', db: 'lernhilfe', ac: 'profile', name, password: 'geheim123' }],
    });
    assert.equal(signin.error, undefined);
    assert.equal(refused(await connection.call({ method: 'query', params: ['RETURN 1'] })), false);
    assert.ok(refused(await connection.call({ method: 'query', params: ['INFO FOR DB'] })));
    await connection.call({ method: 'invalidate' });
    assert.ok((await connection.call({ method: 'query', params: ['RETURN 1'] })).error);
    const failed = await connection.call({
      method: 'signin',
      params: [{ ns: 'zahlenhain', db: 'lernhilfe', ac: 'profile', name, password: 'falsch1234' }],
    });
    assert.ok(failed.error);
    assert.ok((await connection.call({ method: 'query', params: ['RETURN 1'] })).error);
    connection.close();
  });

  test('assigns sessions itself: a client can neither name nor attach one', async () => {
    const connection = await raw();
    const session = Uuid.v4();
    assert.ok((await connection.call({ method: 'attach', session })).error);
    assert.ok((await connection.call({ method: 'sessions' })).error);
    assert.ok((await connection.call({ method: 'query', params: ['INFO FOR DB'], session })).error);
    assert.ok((await connection.call({ method: 'version', session })).error);
    connection.close();
  });
});
