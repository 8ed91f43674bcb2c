// The bridge script on its own: installed into a stand-in page with a fake fetch and message
// handler, as the host injects it. The real window runs it in tests/desktop.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { describe, test } from 'node:test';

const source = await readFile(new URL('./host-bridge.js', import.meta.url), 'utf8');

const settings = {
  key: 'k3yK3yk3yK3yk3yK3y!!',
  origin: 'zahlenhain://localhost',
  endpoint: 'ipc://localhost/',
  keyHeader: 'Zahlenhain-Invoke-Key',
  statusHeader: 'Zahlenhain-Status',
  callIdHeader: 'Zahlenhain-Call-Id',
  handler: 'zahlenhain',
};

const CALL_ID = /^[0-9a-f]{32}$/;

// Every member a fetch reads from its init, as the web view's own fetch does.
const initMembers = ['body', 'cache', 'credentials', 'headers', 'integrity', 'keepalive'].concat([
  'method',
  'mode',
  'priority',
  'redirect',
  'referrer',
  'referrerPolicy',
  'signal',
  'window',
]);

// The parts of a Response the bridge reads; a plain object, so that nothing of the test's own
// runtime touches the getters one test plants on every prototype.
const answer = (status, body, type = 'application/json') => {
  const headers = new Map([
    ['zahlenhain-status', status],
    ['content-type', type],
  ]);
  return {
    headers: { get: (name) => headers.get(name.toLowerCase()) ?? null },
    text: async () => body,
    json: async () => JSON.parse(body),
    arrayBuffer: async () => body.buffer,
  };
};

/** A page of `origin` with the bridge installed; `host` answers its fetches. */
function page({ origin = settings.origin, host = () => answer('ok', 'null'), reply } = {}) {
  const calls = [];
  const window = {
    location: { origin },
    fetch: async (url, init) => {
      const seen = Object.fromEntries(initMembers.map((name) => [name, init[name]]));
      calls.push({ url, ...seen, headers: { ...init.headers } });
      return host(url, seen);
    },
    webkit: reply && {
      messageHandlers: {
        zahlenhain: {
          postMessage: async (text) => {
            calls.push({ message: JSON.parse(text) });
            return JSON.stringify(reply(JSON.parse(text)));
          },
        },
      },
    },
  };
  const install = new Function('window', 'location', `${source}\nreturn installHostBridge;`)(
    window,
    window.location,
  );
  install(settings);
  return { window, calls, bridge: window.hostBridge };
}

describe('the bridge script', () => {
  test('installs a frozen hostBridge on the app origin only, and only once', () => {
    const { window, bridge } = page();
    assert.equal(typeof bridge.invoke, 'function');
    assert.ok(Object.isFrozen(bridge));
    assert.throws(() => {
      'use strict';
      window.hostBridge = {};
    });
    assert.equal(page({ origin: 'https://example.org' }).bridge, undefined);
    assert.equal(Object.keys(window).includes('hostBridge'), false);
  });

  test('posts JSON arguments with the key and resolves with the answer', async () => {
    const { bridge, calls } = page({ host: () => answer('ok', '"Zahlenhain"') });
    assert.equal(await bridge.invoke('plugin:app|name', { a: 1 }), 'Zahlenhain');
    assert.equal(calls[0].url, 'ipc://localhost/plugin%3Aapp%7Cname');
    assert.equal(calls[0].method, 'POST');
    assert.equal(calls[0].body, '{"a":1}');
    const { 'Zahlenhain-Call-Id': id, ...headers } = calls[0].headers;
    assert.match(id, CALL_ID);
    assert.deepEqual(headers, {
      'Content-Type': 'application/json',
      'Zahlenhain-Invoke-Key': settings.key,
    });
  });

  test('sends bytes as the raw body with the options as headers, and answers bytes', async () => {
    const { bridge, calls } = page({
      host: () => answer('ok', new Uint8Array([7, 8]), 'application/octet-stream'),
    });
    const options = { headers: { path: 'dokumente%2Fa.pdf', options: '{"baseDir":14}' } };
    for (const bytes of [
      new Uint8Array([1, 2, 3]),
      new Uint8Array([0, 1, 2, 3, 4]).subarray(1, 4),
      new Uint8Array([1, 2, 3]).buffer,
      new Blob([new Uint8Array([1, 2, 3])]),
    ]) {
      const back = await bridge.invoke('plugin:fs|write_file', bytes, options);
      assert.deepEqual(new Uint8Array(back), new Uint8Array([7, 8]));
    }
    for (const call of calls) {
      assert.deepEqual([...call.body], [1, 2, 3]);
      const { 'Zahlenhain-Call-Id': id, ...headers } = call.headers;
      assert.match(id, CALL_ID);
      assert.deepEqual(headers, {
        path: 'dokumente%2Fa.pdf',
        options: '{"baseDir":14}',
        'Content-Type': 'application/octet-stream',
        'Zahlenhain-Invoke-Key': settings.key,
      });
    }
    await assert.rejects(
      bridge.invoke('plugin:fs|write_file', new FormData()),
      (text) => text === 'FormData cannot be sent through the bridge',
    );
  });

  test("rejects with the host's text", async () => {
    const { bridge } = page({
      host: () => answer('error', 'forbidden path: ../x', 'text/plain; charset=utf-8'),
    });
    await assert.rejects(
      bridge.invoke('plugin:fs|read_file', { path: '../x' }),
      (text) => text === 'forbidden path: ../x',
    );
  });

  test('keeps the key from scripts that wrap globals after it was installed', async () => {
    const seen = [];
    const { window, bridge } = page({ host: () => answer('ok', 'null') });
    window.fetch = (...args) => seen.push(args);
    const { stringify } = JSON;
    JSON.stringify = (value) => (seen.push(value), stringify(value));
    // A getter on every object's prototype sees any object a fetch asks for a missing member;
    // it notes each that holds the key, read without running getters.
    const holdsKey = (object, depth = 0) =>
      Object.values(Object.getOwnPropertyDescriptors(object)).some(
        ({ value }) =>
          value === settings.key ||
          (depth < 2 && typeof value === 'object' && value !== null && holdsKey(value, depth + 1)),
      );
    for (const name of initMembers) {
      Object.defineProperty(Object.prototype, name, {
        configurable: true,
        get() {
          if (holdsKey(this)) seen.push(this);
          return undefined;
        },
      });
    }
    try {
      await bridge.invoke('plugin:app|name', {});
    } finally {
      JSON.stringify = stringify;
      for (const name of initMembers) delete Object.prototype[name];
    }
    assert.deepEqual(seen, []);
  });

  test('takes the message channel when the web view refuses the scheme, bytes as base64', async () => {
    const bytes = new Uint8Array(70000).map((_, i) => (i * 13) % 256);
    const { bridge, calls } = page({
      host: () => Promise.reject(new TypeError('Load failed')),
      reply: (post) =>
        post.command === 'plugin:fs|read_file'
          ? { status: 'ok', bytes: Buffer.from(bytes).toString('base64') }
          : post.command === 'plugin:fs|write_file'
            ? { status: 'ok', json: Buffer.from(post.bytes, 'base64').length }
            : { status: 'error', error: 'Command plugin:fs|size not allowed by ACL' },
    });
    const headers = { headers: { path: 'dokumente%2Fkanal.bin' } };
    assert.equal(await bridge.invoke('plugin:fs|write_file', bytes, headers), 70000);
    const back = new Uint8Array(await bridge.invoke('plugin:fs|read_file', { path: 'x' }));
    assert.deepEqual(back, bytes);
    await assert.rejects(
      bridge.invoke('plugin:fs|size', {}),
      (text) => text === 'Command plugin:fs|size not allowed by ACL',
    );
    // Fetch is tried once; after the refusal every call takes the channel, each with an id of its own.
    assert.equal(calls.filter((call) => 'url' in call).length, 1);
    const ids = calls.slice(1).map((call) => call.message.headers['Zahlenhain-Call-Id']);
    assert.equal(new Set(ids).size, 3);
    // The refused request and its retry are one call: both carry its id, so the host runs it once.
    const id = calls[0].headers['Zahlenhain-Call-Id'];
    assert.match(id, CALL_ID);
    assert.deepEqual(calls[1].message, {
      command: 'plugin:fs|write_file',
      key: settings.key,
      headers: { path: 'dokumente%2Fkanal.bin', 'Zahlenhain-Call-Id': id },
      bytes: Buffer.from(bytes).toString('base64'),
    });
  });
});
