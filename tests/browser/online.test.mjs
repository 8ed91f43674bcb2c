// The online mode in real Chromium against the test server: a profile signs up, learns a card,
// and after a reload finds its progress, signed in again from the sealed tokens of the browser.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { SEED_INVITES, startTestServer } from '../database/test-server.mjs';
import { launchChromium } from './chromium.mjs';
import { loadAccountModule, serveAccountPage } from './account-harness.mjs';

let server;
let accountPage;
let browser;

before(async () => {
  server = await startTestServer();
  accountPage = await serveAccountPage();
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  await accountPage?.close();
  await server?.close();
});

/** What the trainer does on "Gewusst": one box up, at most 5, stamped now. */
const LEARN_CARD = async (card) => {
  const { AccountStore } = window.account;
  const progress = await AccountStore.store.load();
  const box = Math.min(5, (progress[card]?.box ?? 1) + 1);
  await AccountStore.store.save(card, { box, reviewed: new Date().toISOString() });
};

test('sign up, learn a card, reload: the progress is there', async () => {
  const page = await (await browser.newContext()).newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(accountPage.url);
  await loadAccountModule(page);
  const signedUp = await page.evaluate(
    async ({ address, code }) => {
      const { AccountStore } = window.account;
      await AccountStore.init();
      await AccountStore.setMode('online', address);
      const ok = await AccountStore.signup('Chromia', 'geheim123', code);
      return { ok, error: AccountStore.error, profile: AccountStore.profile?.name };
    },
    { address: server.url, code: SEED_INVITES.open.code },
  );
  assert.deepEqual(signedUp, { ok: true, error: '', profile: 'Chromia' });
  await page.evaluate(LEARN_CARD, '2.7 Kreuzprodukt#2');
  await page.evaluate(LEARN_CARD, '2.7 Kreuzprodukt#2');

  // The tokens are kept sealed: neither of them stands in local storage in the clear.
  const stored = await page.evaluate(() => localStorage.getItem('zahlenhain:token'));
  assert.ok(stored);
  assert.doesNotMatch(stored, /eyJ|surreal-refresh/);

  await page.reload();
  await loadAccountModule(page);
  const resumed = await page.evaluate(async () => {
    const { AccountStore } = window.account;
    await AccountStore.init();
    const progress = await AccountStore.store.load();
    return { profile: AccountStore.profile?.name, status: AccountStore.status, progress };
  });
  assert.equal(resumed.profile, 'Chromia');
  assert.equal(resumed.status, 'verbunden');
  assert.equal(resumed.progress['2.7 Kreuzprodukt#2'].box, 3);
  assert.deepEqual(errors, []);
});
