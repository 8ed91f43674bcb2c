// Which RPC calls one connection of the test server may make. The embedded engine runs with
// authentication off, so a session that has not signed in would have every right, DEFINE and
// REMOVE included: until a sign-in, sign-up or token authentication has succeeded on the
// connection, only the calls that establish or end one pass. Sessions belong to the server:
// a client may neither name one nor attach, detach or list them.

const BEFORE_SIGN_IN = new Set([
  'ping',
  'version',
  'use',
  'signup',
  'signin',
  'authenticate',
  'refresh',
  'invalidate',
  'reset',
  'let',
  'unset',
  'revoke',
]);

const SESSION_CALLS = new Set(['attach', 'detach', 'sessions']);

/** Calls that sign the connection in when they succeed. */
const SIGN_IN_CALLS = new Set(['signup', 'signin', 'authenticate', 'refresh']);

/** Calls after which the connection is no longer signed in, whatever they answer. */
const SIGN_OUT_CALLS = new Set(['invalidate', 'reset']);

/** The server hands the calls of one connection to the engine one at a time, in order. */
export class RpcGate {
  signedIn = false;

  /**
   * The refusal text for a request, or null when it may go to the engine. A call that changes
   * who the connection is closes the gate before it runs: only its success opens it again.
   * @param {{ method?: unknown, session?: unknown }} request
   */
  admit(request) {
    const method = typeof request.method === 'string' ? request.method : '';
    if ('session' in request && request.session !== undefined) {
      return 'Sessions are assigned by the server';
    }
    if (SESSION_CALLS.has(method)) return `Method ${method} is not available`;
    if (!this.signedIn && !BEFORE_SIGN_IN.has(method)) return 'Not signed in';
    if (SIGN_IN_CALLS.has(method) || SIGN_OUT_CALLS.has(method)) this.signedIn = false;
    return null;
  }

  /**
   * Records the outcome of an admitted call.
   * @param {string} method
   * @param {boolean} succeeded
   */
  settle(method, succeeded) {
    if (SIGN_IN_CALLS.has(method) && succeeded) this.signedIn = true;
  }
}
