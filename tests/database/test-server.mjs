// A real SurrealDB server for the tests: the engine that @surrealdb/node embeds, behind a
// WebSocket RPC endpoint on 127.0.0.1 that speaks what a standalone server speaks (path "/rpc",
// sub-protocol "cbor"). Each connection gets a session of its own on one in-memory datastore,
// which holds the project's schema file as a study group would apply it.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { CborCodec, Uuid } from 'surrealdb';
import { WebSocketServer } from 'ws';
import { RpcGate } from './rpc-gate.mjs';

export const SCHEMA_FILE = join(
  dirname(fileURLToPath(import.meta.url)),
  '../../database/schema.surql',
);
export const NAMESPACE = 'zahlenhain';
export const DATABASE = 'lernhilfe';

/** The administrator every test server starts with, signed up with an invitation as the README says. */
export const SEED_ADMIN = { name: 'Admina', password: 'admin-passwort' };

/** Invitation codes every test server starts with. */
export const SEED_INVITES = {
  open: { code: 'OPEN-CODE-2222', label: 'offen' },
  single: { code: 'EINS-MALS-3333', label: 'einmal', maxUses: 1 },
  revoked: { code: 'WEGG-ENOM-4444', label: 'widerrufen', revoked: true },
  expired: { code: 'ALTE-CODE-5555', label: 'abgelaufen', expiresInDays: -1 },
  usedUp: { code: 'VOLL-CODE-6666', label: 'aufgebraucht', maxUses: 1, uses: 1 },
};

const cbor = new CborCodec({});

/** The native engine of @surrealdb/node; its package exports only the client-side wrapper. */
function nativeEngine() {
  const platforms = { 'linux-x64': 'linux-x64-gnu', 'linux-arm64': 'linux-arm64-gnu' };
  const platform =
    platforms[/** @type {keyof typeof platforms} */ (`${process.platform}-${process.arch}`)];
  if (!platform) throw new Error(`no SurrealDB engine for ${process.platform}-${process.arch}`);
  const require = createRequire(import.meta.resolve('@surrealdb/node'));
  return require(`./surrealdb-node.${platform}.node`).SurrealNodeEngine;
}

/**
 * The schema as applied to a test server. Only the token lifetime may differ, so a test can watch
 * the client renew its tokens within seconds.
 * @param {string | undefined} tokenLifetime a SurrealQL duration such as "3s"
 */
async function schemaText(tokenLifetime) {
  const text = await readFile(SCHEMA_FILE, 'utf8');
  if (!tokenLifetime) return text;
  const pattern = /FOR TOKEN \w+/;
  if (!pattern.test(text)) throw new Error('the schema names no token lifetime');
  return text.replace(pattern, `FOR TOKEN ${tokenLifetime}`);
}

/**
 * @typedef {object} TestServerOptions
 * @property {string} [tokenLifetime] access-token lifetime instead of the schema's
 * @property {string} [version] version text the server reports instead of the engine's
 * @property {boolean} [seed] false for a server with the schema but without the seed data
 */

/**
 * Starts a server on a free port of 127.0.0.1.
 * @param {TestServerOptions} [options]
 */
export async function startTestServer(options = {}) {
  const engine = await nativeEngine().connect('mem://', {});
  let nextId = 0;

  /** One engine call; the engine answers with the result or with {error}. */
  async function execute(/** @type {Record<string, unknown>} */ request) {
    return cbor.decode(await engine.execute(cbor.encode({ id: ++nextId, ...request })));
  }

  const rootSession = Uuid.v4();
  await execute({ method: 'attach', session: rootSession });

  /**
   * Runs SurrealQL with every right, as the server's root user would; throws on the first
   * failing statement and returns the results of all statements.
   * @param {string} query
   * @param {Record<string, unknown>} [vars]
   * @returns {Promise<unknown[]>}
   */
  async function root(query, vars = {}) {
    const answer = /** @type {any} */ (
      await execute({ method: 'query', params: [query, vars], session: rootSession })
    );
    if (answer?.error) throw new Error(answer.error.message);
    for (const statement of answer) {
      if (statement.status !== 'OK') throw new Error(String(statement.result));
    }
    return answer.map((/** @type {{ result: unknown }} */ statement) => statement.result);
  }

  await root(await schemaText(options.tokenLifetime));
  await root(`USE NS ${NAMESPACE} DB ${DATABASE}`);
  await execute({ method: 'use', params: [NAMESPACE, DATABASE], session: rootSession });
  if (options.seed !== false) await seed(root, execute);

  /** @type {Map<import('ws').WebSocket, Promise<void>>} */
  const connections = new Map();
  const wss = new WebSocketServer({
    host: '127.0.0.1',
    port: 0,
    path: '/rpc',
    handleProtocols: (protocols) => (protocols.has('cbor') ? 'cbor' : false),
  });
  wss.on('connection', (socket) => {
    connections.set(socket, serveConnection(socket, execute, options.version));
  });
  await new Promise((resolve) => wss.once('listening', resolve));
  const address = /** @type {import('node:net').AddressInfo} */ (wss.address());

  return {
    url: `ws://127.0.0.1:${address.port}/rpc`,
    port: address.port,
    root,
    async close() {
      for (const socket of connections.keys()) socket.terminate();
      await Promise.all(connections.values());
      await new Promise((resolve) => wss.close(resolve));
      engine.free();
    },
  };
}

/**
 * The administrator and the invitations every test starts from, made the way a study group makes
 * its first administrator: root creates an invitation, the administrator signs up with it, root
 * gives the profile its role.
 * @param {(query: string, vars?: Record<string, unknown>) => Promise<unknown[]>} root
 * @param {(request: Record<string, unknown>) => Promise<unknown>} execute
 */
async function seed(root, execute) {
  await root(
    "CREATE invite SET code_hash = crypto::sha256('ERST-ADMN-7777'), label = 'erster Admin', expires = time::now() + 1d, max_uses = 1",
  );
  const session = Uuid.v4();
  await execute({ method: 'attach', session });
  const answer = /** @type {any} */ (
    await execute({
      method: 'signup',
      params: [
        {
          ns: NAMESPACE,
          db: DATABASE,
          ac: 'profile',
          name: SEED_ADMIN.name,
          password: SEED_ADMIN.password,
          code: 'ERST-ADMN-7777',
        },
      ],
      session,
    })
  );
  if (answer?.error) throw new Error(answer.error.message);
  await execute({ method: 'detach', session });
  await root("UPDATE profile SET role = 'admin' WHERE name = $name", { name: SEED_ADMIN.name });
  for (const invite of Object.values(SEED_INVITES)) {
    await root(
      'CREATE invite SET code_hash = crypto::sha256($code), label = $label, expires = $expires, max_uses = $maxUses, revoked = $revoked; UPDATE invite SET uses = $uses WHERE code_hash = crypto::sha256($code)',
      {
        code: invite.code,
        label: invite.label,
        expires: new Date(Date.now() + (invite.expiresInDays ?? 14) * 86_400_000),
        maxUses: invite.maxUses,
        revoked: invite.revoked ?? false,
        uses: invite.uses ?? 0,
      },
    );
  }
}

/**
 * Serves one WebSocket connection on a session of its own until it closes. Calls are handed to
 * the engine one at a time, so a sign-out always takes effect before the call that follows it.
 * @param {import('ws').WebSocket} socket
 * @param {(request: Record<string, unknown>) => Promise<unknown>} execute
 * @param {string | undefined} version
 */
async function serveConnection(socket, execute, version) {
  const session = Uuid.v4();
  const gate = new RpcGate();
  let queue = execute({ method: 'attach', session });

  socket.on('message', (data, isBinary) => {
    queue = queue.then(() => answer(data, isBinary)).catch(() => socket.terminate());
  });
  await new Promise((resolve) => socket.once('close', resolve));
  await queue.then(() => execute({ method: 'detach', session })).catch(() => undefined);

  /**
   * @param {import('ws').RawData} data
   * @param {boolean} isBinary
   */
  async function answer(data, isBinary) {
    if (!isBinary) return socket.close(1003, 'binary CBOR frames only');
    const request = /** @type {Record<string, unknown>} */ (
      cbor.decode(new Uint8Array(/** @type {Buffer} */ (data)))
    );
    const { id } = request;
    const refusal = gate.admit(request);
    if (refusal) return send({ id, error: { code: -32000, message: refusal } });
    if (request.method === 'version' && version !== undefined) return send({ id, result: version });
    const result = /** @type {any} */ (await execute({ ...request, session }));
    const failed = result != null && typeof result === 'object' && 'error' in result;
    gate.settle(String(request.method), !failed);
    send(failed ? { id, error: result.error } : { id, result });
  }

  /** @param {Record<string, unknown>} message */
  function send(message) {
    if (socket.readyState === socket.OPEN) socket.send(cbor.encode(message));
  }
}
