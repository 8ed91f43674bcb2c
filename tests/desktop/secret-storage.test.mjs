// The sign-in tokens in the desktop build: the shipped front-end code keeps them through the
// host's secret commands in the Secret Service (GNOME Keyring on a private session bus), bound to
// their server address; nothing of them lands in the data folders; without a service the commands
// fail with a message and the window goes on.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { pageModuleScript } from './page-module.mjs';
import { startHost } from './host-session.mjs';
import { startSecretService } from './secret-service.mjs';

const identifier = 'de.mathlern.zahlenhain';
const SERVER = 'wss://lernen.example.org/rpc';
const PAIR = { access: 'eyJzugang.token.aus-dem-test', refresh: 'surreal-refresh-aus-dem-test' };

let service;
let host;

before(async () => {
  service = await startSecretService();
  host = await startHost(undefined, { env: { DBUS_SESSION_BUS_ADDRESS: service.address } });
  await host.session.run(
    `${await pageModuleScript('frontend/account/host-token-vault.ts', 'tokenVault')}
     window.tokenVault = tokenVault;`,
  );
});

after(async () => {
  await host?.stop();
  await service?.stop();
});

/** Runs `body` in the page with `vault`, the shipped vault on the host's bridge. */
const withVault = async (body, ...args) =>
  (
    await host.session.run(
      `const vault = new window.tokenVault.HostTokenVault(() => window.hostBridge);
       try { return { ok: await (async (...args) => { ${body} })(...arguments) }; }
       catch (failure) { return { rejected: String(failure) }; }`,
      ...args,
    )
  ).value;

async function filesBelow(dir) {
  const entries = await readdir(dir, { withFileTypes: true, recursive: true });
  return entries
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath, entry.name));
}

test('keeps the pair in the Secret Service for its address and nowhere in the data folders', async () => {
  const saved = await withVault(
    `const [url, pair, other] = args;
     await vault.save(url, pair);
     return { mine: await vault.load(url), other: await vault.load(other), has: await vault.has() };`,
    SERVER,
    PAIR,
    'wss://andere.example.org/rpc',
  );
  assert.deepEqual(saved, { ok: { mine: PAIR, other: null, has: true } });
  const stored = await service.lookup('application', identifier);
  assert.deepEqual(JSON.parse(stored), { url: SERVER, ...PAIR });

  for (const file of await filesBelow(host.home)) {
    const text = await readFile(file, 'latin1');
    assert.ok(!text.includes(PAIR.refresh) && !text.includes(PAIR.access), file);
  }

  assert.deepEqual(await withVault('await vault.clear(); return await vault.has();'), {
    ok: false,
  });
  assert.equal(await service.lookup('application', identifier), null);
});

test('without a Secret Service the commands fail with a message and the window goes on', async () => {
  await service.stopKeyring();
  const answer = await withVault(`await vault.save(...args); return 'gespeichert';`, SERVER, PAIR);
  assert.match(answer.rejected, /protected storage unavailable/);
  assert.doesNotMatch(answer.rejected, /eyJ|surreal-refresh/);
  const name = await host.session.run(`return await window.hostBridge.invoke('plugin:app|name');`);
  assert.equal(name.value, 'Zahlenhain');
});
