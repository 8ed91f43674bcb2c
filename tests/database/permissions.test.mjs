// What each role may do with the seven tables, enforced by the engine itself: the permission
// matrix, forged server-set fields, self-promotion, unreadable hashes, the server's length
// limits, blocking and the delete cascade.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { RecordId } from 'surrealdb';
import { failure, useTestServer } from './clients.mjs';
import { SEED_ADMIN, SEED_INVITES } from './test-server.mjs';

const db = useTestServer();

/** @typedef {import('surrealdb').Surreal} Surreal */
/** @typedef {'mitglied' | 'tutor' | 'admin'} Role */

/** @type {Record<Role, Surreal>} */
const actors = /** @type {any} */ ({});
/** The profile whose records the actors try to reach: a member like any other. */
let victim = /** @type {Surreal} */ (/** @type {unknown} */ (undefined));
/** A tutor other than the acting one, whose invitation the actors try to reach. */
let otherTutor = /** @type {Surreal} */ (/** @type {unknown} */ (undefined));

/** A new profile with a role, signed in on a client of its own. */
async function profileWithRole(/** @type {Role} */ role) {
  const name = db.uniqueName(role);
  const { db: client } = await db.signUp(name, SEED_INVITES.open.code);
  if (role !== 'mitglied') {
    await db.server.root('UPDATE profile SET role = $role WHERE name = $name', { role, name });
  }
  return client;
}

before(async () => {
  actors.mitglied = await profileWithRole('mitglied');
  actors.tutor = await profileWithRole('tutor');
  actors.admin = (await db.signIn(SEED_ADMIN.name, SEED_ADMIN.password)).db;
  victim = await profileWithRole('mitglied');
  otherTutor = await profileWithRole('tutor');
});

/** The single value of a root query's first statement. */
async function rootValue(
  /** @type {string} */ query,
  /** @type {Record<string, unknown>} */ vars = {},
) {
  const [value] = await db.server.root(query, vars);
  return /** @type {any} */ (value);
}

/** The record id a client's own query returned first. */
async function idOf(/** @type {Surreal} */ client, /** @type {string} */ query, vars = {}) {
  const [rows] = /** @type {any} */ (await client.query(query, vars));
  const row = Array.isArray(rows) ? rows[0] : rows;
  return /** @type {RecordId} */ (row.id);
}

let keys = 0;
const freshKey = () => `k${++keys}`;

/**
 * How records of one table come about and change: `record` makes one for a given profile, `create`
 * has an actor make one of its own and answers the root query that finds it, and `change` is the
 * assignment an update tries (read back as a comparison, so root can tell that it happened).
 * @typedef {{ record: (owner: Surreal) => Promise<RecordId>, create: (c: Surreal) => Promise<string>, change: string }} TableCase
 */

/**
 * A table whose records a profile makes with one statement of its own; `marker` is the field that
 * holds the fresh text `$k`, by which root finds a created record.
 * @param {string} table
 * @param {string} write the statement, with `$k` for a fresh text
 * @param {string} marker
 * @param {string} change
 * @returns {TableCase}
 */
function ownedTable(table, write, marker, change) {
  return {
    record: (owner) => idOf(owner, write, { k: freshKey() }),
    create: async (client) => {
      const k = freshKey();
      await client.query(write, { k }).catch(() => {});
      return `SELECT VALUE id FROM ${table} WHERE ${marker} = '${k}'`;
    },
    change,
  };
}

/** @type {Record<string, TableCase>} */
const TABLES = {
  profile: {
    record: (owner) =>
      owner === victim
        ? rootValue(
            "CREATE ONLY profile SET name = $name, password_hash = crypto::argon2::generate('geheim123') RETURN VALUE id",
            { name: db.uniqueName('fremd') },
          )
        : idOf(owner, 'SELECT id FROM ONLY $auth'),
    create: async (client) => {
      const name = db.uniqueName('selbstgemacht');
      await client
        .query("CREATE profile SET name = $name, password_hash = 'x'", { name })
        .catch(() => {});
      return `SELECT VALUE id FROM profile WHERE name = '${name}'`;
    },
    change: 'blocked = true',
  },
  progress: ownedTable(
    'progress',
    'UPSERT progress:[$auth, $k] SET card = $k, box = 2, reviewed = time::now()',
    'card',
    'box = 4',
  ),
  exercise: ownedTable(
    'exercise',
    "UPSERT exercise:[$auth, $k] SET key = $k, status = 'erledigt', updated = time::now()",
    'key',
    "status = 'unsicher'",
  ),
  note: ownedTable(
    'note',
    "UPSERT note:[$auth, $k] SET key = $k, text = 'privat', updated = time::now()",
    'key',
    "text = 'geändert'",
  ),
  owncard: ownedTable(
    'owncard',
    "CREATE owncard SET topic = 'mengen', q = $k, a = 'Antwort'",
    'q',
    "q = 'geändert'",
  ),
  comment: ownedTable(
    'comment',
    "CREATE comment SET chapter = 'kap1', text = $k",
    'text',
    "text = 'geändert'",
  ),
  invite: ownedTable(
    'invite',
    'CREATE invite SET code_hash = crypto::sha256($k), label = $k, expires = time::now() + 1d',
    'label',
    'revoked = true',
  ),
};

/**
 * Whether the actor's operation on a record of `owner` took effect, judged by what root sees
 * afterwards, never by what the actor was answered.
 * @type {Record<string, (client: Surreal, table: string, owner: Surreal) => Promise<boolean>>}
 */
const OPERATIONS = {
  read: async (client, table, owner) => {
    const rec = await TABLES[table].record(owner);
    const [rows] = /** @type {any} */ (
      await client.query('SELECT * FROM $rec', { rec }).catch(() => [[]])
    );
    return rows.length === 1;
  },
  create: async (client, table) => {
    const lookup = await TABLES[table].create(client);
    return (await rootValue(lookup)).length === 1;
  },
  update: async (client, table, owner) => {
    const rec = await TABLES[table].record(owner);
    await client.query(`UPDATE $rec SET ${TABLES[table].change}`, { rec }).catch(() => {});
    return (
      (await rootValue(`SELECT VALUE ${TABLES[table].change} FROM ONLY $rec`, { rec })) === true
    );
  },
  delete: async (client, table, owner) => {
    const rec = await TABLES[table].record(owner);
    await client.query('DELETE $rec', { rec }).catch(() => {});
    return (await rootValue('SELECT VALUE id FROM $rec', { rec })).length === 0;
  },
};

// Operations on a record of another profile (create: a record of one's own).
// Columns: table, operation, member, tutor, admin.
/** @type {[string, string, boolean, boolean, boolean][]} */
const MATRIX = [
  ['profile', 'read', false, false, true],
  ['profile', 'create', false, false, false],
  ['profile', 'update', false, false, true],
  ['profile', 'delete', false, false, true],
  ...['progress', 'exercise', 'note', 'owncard'].flatMap(
    (table) =>
      /** @type {[string, string, boolean, boolean, boolean][]} */ ([
        [table, 'read', false, false, false],
        [table, 'create', true, true, true],
        [table, 'update', false, false, false],
        [table, 'delete', false, false, false],
      ]),
  ),
  ['comment', 'read', true, true, true],
  ['comment', 'create', true, true, true],
  ['comment', 'update', false, false, false],
  ['comment', 'delete', false, false, true],
  ['invite', 'read', false, false, true],
  ['invite', 'create', false, true, true],
  ['invite', 'update', false, false, true],
  ['invite', 'delete', false, false, true],
];

test('permission matrix: member, tutor and admin on the seven tables', async () => {
  const mismatches = [];
  for (const [table, operation, ...expected] of MATRIX) {
    for (const [i, role] of /** @type {Role[]} */ (['mitglied', 'tutor', 'admin']).entries()) {
      const owner = table === 'invite' ? otherTutor : victim;
      const allowed = await OPERATIONS[operation](actors[role], table, owner);
      if (allowed !== expected[i]) mismatches.push(`${role} ${operation} ${table}: ${allowed}`);
    }
  }
  assert.deepEqual(mismatches, []);
});

test('owners read, change and delete their own records', async () => {
  const refused = [];
  for (const table of ['progress', 'exercise', 'note', 'owncard', 'comment', 'invite']) {
    const owner = table === 'invite' ? actors.tutor : actors.mitglied;
    for (const operation of ['read', 'update', 'delete']) {
      if (!(await OPERATIONS[operation](owner, table, owner)))
        refused.push(`${operation} ${table}`);
    }
  }
  if (!(await OPERATIONS.read(actors.mitglied, 'profile', actors.mitglied)))
    refused.push('read profile');
  assert.deepEqual(refused, []);
});

describe('server-set fields', () => {
  test('forged owners, authors, times and counters are replaced by the server', async () => {
    const me = actors.mitglied;
    const [[mine]] = /** @type {any} */ (
      await me.query('SELECT id, name FROM ONLY $auth').then((r) => [r])
    );
    const victimId = await idOf(victim, 'SELECT id FROM ONLY $auth');
    const forged = { other: victimId, past: new Date('2001-01-01T00:00:00Z') };
    const isNow = (/** @type {{ toDate(): Date }} */ time) =>
      Date.now() - time.toDate().getTime() < 60_000;

    const [[card]] = /** @type {any} */ (
      await me.query(
        "CREATE owncard SET topic = 'mengen', q = 'q', a = 'a', owner = $other, created = $past",
        forged,
      )
    );
    assert.deepEqual([card.owner.toString(), isNow(card.created)], [mine.id.toString(), true]);

    const [[comment]] = /** @type {any} */ (
      await me.query(
        "CREATE comment SET chapter = 'kap3', text = 'Hallo', author = $other, author_name = 'Admina', created = $past",
        forged,
      )
    );
    assert.deepEqual(
      [comment.author.toString(), comment.author_name, isNow(comment.created)],
      [mine.id.toString(), mine.name, true],
    );

    const [[invite]] = /** @type {any} */ (
      await actors.tutor.query(
        "CREATE invite SET code_hash = crypto::sha256('FALS-CHER-ZAEH'), expires = time::now() + 1d, created_by = $other, uses = -50, created = $past",
        forged,
      )
    );
    const tutorId = await idOf(actors.tutor, 'SELECT id FROM ONLY $auth');
    assert.deepEqual(
      [invite.created_by.toString(), invite.uses, isNow(invite.created)],
      [tutorId.toString(), 0, true],
    );

    // Learning data filed under another profile's key is refused outright.
    const rec = new RecordId('progress', [victimId, 'gefälscht']);
    await me
      .query('UPSERT $rec SET card = "gefälscht", box = 5, reviewed = time::now()', { rec })
      .catch(() => {});
    assert.deepEqual(await rootValue('SELECT VALUE id FROM $rec', { rec }), []);
  });

  test('no profile can change its own role, name or block flag; administrators included', async () => {
    for (const role of /** @type {Role[]} */ (['mitglied', 'tutor', 'admin'])) {
      const client = actors[role];
      const id = await idOf(client, 'SELECT id FROM ONLY $auth');
      for (const change of [
        "role = 'admin'",
        "role = 'mitglied'",
        "name = 'Umbenannt'",
        'blocked = true',
      ]) {
        await client.query(`UPDATE $auth SET ${change}`).catch(() => {});
      }
      const row = await rootValue('SELECT role, name, blocked FROM ONLY $id', { id });
      assert.equal(row.role ?? 'mitglied', role, role);
      assert.notEqual(row.name, 'Umbenannt', role);
      assert.equal(row.blocked, undefined, role);
    }
  });

  test('password and code hashes are unreadable for everyone, administrators included', async () => {
    for (const client of [actors.admin, actors.tutor, actors.mitglied]) {
      const [profiles, invites] = /** @type {any} */ (
        await client.query('SELECT * FROM profile; SELECT * FROM invite')
      );
      for (const row of [...profiles, ...invites]) {
        assert.equal(row.password_hash, undefined);
        assert.equal(row.code_hash, undefined);
      }
    }
  });

  test('the server limits the lengths and values of what is stored', async () => {
    const me = actors.tutor;
    const long = (/** @type {number} */ n) => 'x'.repeat(n);
    /** @type {[string, string, number][]} */
    const cases = [
      ['a comment of 2001 characters', "CREATE comment SET chapter = 'kap1', text = $text", 2001],
      ['a blank comment', "CREATE comment SET chapter = 'kap1', text = '   '", 0],
      ['a comment on no chapter', "CREATE comment SET chapter = 'kap9', text = 'x'", 0],
      [
        'a note of 20001 characters',
        "UPSERT note:[$auth, 'lang'] SET key = 'lang', text = $text, updated = time::now()",
        20001,
      ],
      [
        'an own card of 4001 characters',
        "CREATE owncard SET topic = 'mengen', q = $text, a = 'a'",
        4001,
      ],
      [
        'an invitation note of 81 characters',
        "CREATE invite SET code_hash = crypto::sha256('L'), label = $text, expires = time::now() + 1d",
        81,
      ],
      [
        'a box of 6',
        "UPSERT progress:[$auth, 'b6'] SET card = 'b6', box = 6, reviewed = time::now()",
        0,
      ],
      [
        'an exercise status "offen"',
        "UPSERT exercise:[$auth, 'et:9'] SET key = 'et:9', status = 'offen', updated = time::now()",
        0,
      ],
    ];
    for (const [label, query, length] of cases) {
      const [rows] = /** @type {any} */ (
        await me.query(query, { text: long(length) }).catch(() => [[]])
      );
      assert.deepEqual(rows, [], label);
    }
  });
});

describe('blocking and deleting', () => {
  test('blocking ends the access of open connections at once', async () => {
    const client = await profileWithRole('mitglied');
    await client.query(
      "UPSERT progress:[$auth, 'a'] SET card = 'a', box = 1, reviewed = time::now()",
    );
    const id = await idOf(client, 'SELECT id FROM ONLY $auth');
    await actors.admin.query('UPDATE $id SET blocked = true', { id });
    for (const query of [
      'SELECT meta::id(id) AS id, name, role FROM ONLY $auth',
      'SELECT card, box, reviewed FROM progress',
      "UPSERT progress:[$auth, 'b'] SET card = 'b', box = 1, reviewed = time::now()",
      'DELETE progress',
      "CREATE comment SET chapter = 'kap1', text = 'noch da?'",
    ]) {
      assert.match(String(await failure(client.query(query))), /gesperrt/, query);
    }
    assert.equal(
      (await rootValue('SELECT VALUE card FROM progress WHERE owner = $id', { id })).length,
      1,
    );
  });

  test('deleting a profile deletes its learning data and comments, by itself or by an administrator', async () => {
    for (const deleter of ['self', 'admin']) {
      const client = await profileWithRole('mitglied');
      const id = await idOf(client, 'SELECT id FROM ONLY $auth');
      await client.query(
        "UPSERT progress:[$auth, 'a'] SET card = 'a', box = 1, reviewed = time::now(); UPSERT exercise:[$auth, 'et:1'] SET key = 'et:1', status = 'erledigt', updated = time::now(); UPSERT note:[$auth, 'topic:mengen'] SET key = 'topic:mengen', text = 'n', updated = time::now(); CREATE owncard SET topic = 'mengen', q = 'q', a = 'a'; CREATE comment SET chapter = 'kap1', text = 'weg damit'",
      );
      const othersComment = await idOf(
        victim,
        "CREATE comment SET chapter = 'kap1', text = 'bleibt'",
      );
      if (deleter === 'self') await client.query('DELETE $auth');
      else await actors.admin.query('DELETE $id', { id });
      const left = await db.server.root(
        'SELECT VALUE id FROM profile WHERE id = $id; SELECT VALUE id FROM progress WHERE owner = $id; SELECT VALUE id FROM exercise WHERE owner = $id; SELECT VALUE id FROM note WHERE owner = $id; SELECT VALUE id FROM owncard WHERE owner = $id; SELECT VALUE id FROM comment WHERE author = $id',
        { id },
      );
      assert.deepEqual(left, [[], [], [], [], [], []], deleter);
      assert.equal(
        (await rootValue('SELECT VALUE id FROM $c', { c: othersComment })).length,
        1,
        deleter,
      );
      const write = "UPSERT progress:[$auth, 'b'] SET card = 'b', box = 1, reviewed = time::now()";
      assert.match(String(await failure(client.query(write))), /gibt es nicht mehr/, deleter);
    }
  });
});
