// The online mode in the real window: a profile signs in through the account menu, the window is
// closed and opened again on the same data folders, and the profile is still signed in, resumed
// from the tokens the host keeps in the protected storage (here GNOME Keyring on a private bus);
// signing out then removes them from there.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { SEED_ADMIN, startTestServer } from '../database/test-server.mjs';
import { exitCode, startHost, waitFor } from './host-session.mjs';
import { startSecretService } from './secret-service.mjs';

const identifier = 'de.mathlern.zahlenhain';

let server;
let service;
let home;

before(async () => {
  server = await startTestServer();
  service = await startSecretService();
  home = await mkdtemp(join(tmpdir(), 'zahlenhain-online-'));
});

after(async () => {
  await service?.stop();
  await server?.close();
  await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
});

const hostOnSameData = (options = {}) =>
  startHost(undefined, {
    home,
    env: { DBUS_SESSION_BUS_ADDRESS: service.address },
    ...options,
  });

/** The account menu's trigger text once it reads `label`. */
const menuReads = (session, label) =>
  waitFor(`the account menu to read ${label}`, async () => {
    const shown = await session
      .run(`return document.querySelector('.pm .trigger')?.textContent.trim() ?? '';`)
      .catch(() => ({ value: '' }));
    return shown.value === label;
  });

// Opens the account menu until its sign-in form shows: a click that lands before the page
// has taken over does nothing, so it is made again rather than waited on for ever.
const openSignInForm = (session) =>
  waitFor('the sign-in form of the account menu', async () => {
    const shown = await session
      .run(
        `if (document.querySelector('.pm form')) return true;
         const trigger = document.querySelector('.pm .trigger');
         if (trigger?.getAttribute('aria-expanded') !== 'true') trigger?.click();
         return false;`,
      )
      .catch(() => ({ value: false }));
    return shown.value === true;
  });

// Typed the way a student types: each field gets its text and an input event.
const signInThroughMenu = `
  const [name, password] = arguments;
  const form = document.querySelector('.pm form');
  const type = (input, text) => {
    input.value = text;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  };
  type(form.querySelector('input[autocomplete="username"]'), name);
  type(form.querySelector('input[type="password"]'), password);
  form.querySelector('button.primary').click();`;

test('signed in through the menu, still signed in after the window was closed and opened, then signed out', async () => {
  const first = await hostOnSameData({ recordExit: true });
  try {
    // The student chose the study group's server before (the settings store this setting).
    await first.session.run(
      `localStorage.setItem('zahlenhain:mode:v1', JSON.stringify({ mode: 'online', url: arguments[0] }));
       setTimeout(() => location.reload(), 0);`,
      server.url,
    );
    await menuReads(first.session, 'Profil');
    await openSignInForm(first.session);
    await first.session.run(signInThroughMenu, SEED_ADMIN.name, SEED_ADMIN.password);
    await menuReads(first.session, SEED_ADMIN.name);
    const stored = JSON.parse(await service.lookup('application', identifier));
    assert.equal(stored.url, server.url);
    assert.ok(stored.access && stored.refresh);
    const inStorage = await first.session.run(`return localStorage.getItem('zahlenhain:token');`);
    assert.equal(inStorage.value, null);
    await first.session.closeWindow().catch(() => {});
    assert.equal(await exitCode(home), '0');
  } finally {
    await first.stop();
  }

  const second = await hostOnSameData();
  try {
    await menuReads(second.session, SEED_ADMIN.name);
    // The resumed sign-in renewed the pair in the protected storage.
    const renewed = JSON.parse(await service.lookup('application', identifier));
    assert.notEqual(renewed.refresh, undefined);
    await second.session.run(
      `document.querySelector('.pm .trigger').click();
       await new Promise((resolve) => requestAnimationFrame(resolve));
       [...document.querySelectorAll('.pm .panel button')].find((b) => b.textContent === 'Abmelden').click();`,
    );
    await menuReads(second.session, 'Profil');
    await waitFor(
      'the tokens to leave the protected storage',
      async () => (await service.lookup('application', identifier)) === null,
    );
  } finally {
    await second.stop();
  }
});
