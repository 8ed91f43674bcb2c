// `npm run preview` as the README describes it: the built site served at the root of a local
// address, where a chapter's address opens the chapter page as in the window.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { skipFirstRunSetup } from './first-run.mjs';

const SERVER = fileURLToPath(new URL('../../tools/serve-build.mjs', import.meta.url));

test('the preview server opens /visualisierungen/kap1 as a working chapter page', async (t) => {
  const server = spawn(process.execPath, [SERVER, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  t.after(() => server.kill());
  const [line] = await once(server.stdout, 'data');
  const url = String(line).match(/http:\/\/\S+\//)[0];

  const browser = await launchChromium();
  t.after(() => browser.close());
  const context = await browser.newContext();
  await skipFirstRunSetup(context);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const response = await page.goto(url + 'visualisierungen/kap1');
  assert.equal(response.status(), 200);
  assert.equal(await page.title(), 'Kapitel 1 · Grundlagen · Zahlenhain');
  await page.waitForSelector('article#mengen mjx-container');
  await page.click('nav.chap a.k:text-is("2 Vektoren")');
  await page.waitForURL(url + 'visualisierungen/kap2');
  assert.deepEqual(errors, []);
});
