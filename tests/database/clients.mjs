// Clients of a test server as the app makes them: the published JavaScript client over the
// server's WebSocket endpoint, signed in through the record access method "profile".
import { after, before } from 'node:test';
import { Surreal } from 'surrealdb';
import WebSocket from 'ws';
import { DATABASE, NAMESPACE, startTestServer } from './test-server.mjs';

const ACCESS = { namespace: NAMESPACE, database: DATABASE, access: 'profile' };

/**
 * Starts a server before the file's tests and closes it and every client after them.
 * @param {import('./test-server.mjs').TestServerOptions} [options]
 */
export function useTestServer(options) {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {Promise<unknown> | undefined} */
  let starting;
  /** @type {Surreal[]} */
  const opened = [];
  let names = 0;

  /** Starts the server once; hooks of the test file that need it await this first. */
  const ready = () => (starting ??= startTestServer(options).then((started) => (server = started)));

  before(ready);
  after(async () => {
    await Promise.all(opened.map((db) => db.close()));
    await server?.close();
  });

  return {
    ready,
    get server() {
      return server;
    },
    /** A connected client that has not signed in. */
    async connect() {
      await ready();
      const db = new Surreal({ websocketImpl: /** @type {any} */ (WebSocket) });
      opened.push(db);
      await db.connect(server.url, { namespace: NAMESPACE, database: DATABASE, reconnect: false });
      return db;
    },
    /** A name no other test of the file uses. */
    uniqueName(prefix = 'profil') {
      return `${prefix}${++names}`;
    },
    /** Signs a new client up with the code and returns it with its tokens. */
    async signUp(/** @type {string} */ name, /** @type {string} */ code, password = 'geheim123') {
      const db = await this.connect();
      const tokens = await db.signup({ ...ACCESS, variables: { name, password, code } });
      return { db, tokens };
    },
    /** Signs a new client in. */
    async signIn(/** @type {string} */ name, /** @type {string} */ password) {
      const db = await this.connect();
      const tokens = await db.signin({ ...ACCESS, variables: { name, password } });
      return { db, tokens };
    },
  };
}

export { ACCESS };

/**
 * The rows of a single-statement query, or null when the server refused it with an error.
 * @param {Surreal} db
 * @param {string} query
 * @param {Record<string, unknown>} [vars]
 * @returns {Promise<any>}
 */
export async function rowsOrNull(db, query, vars) {
  try {
    const [result] = await db.query(query, vars).json();
    return result;
  } catch {
    return null;
  }
}

/** The message of the promise's rejection, or null when it resolved. */
export async function failure(/** @type {Promise<unknown>} */ promise) {
  try {
    await promise;
    return null;
  } catch (error) {
    return error instanceof Error ? error.message : String(error);
  }
}
