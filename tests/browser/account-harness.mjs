// The account module in an empty page of its own: bundled with Vite and the Svelte plugin (the
// module keeps its state in runes) into one script that sets `window.account` to the module's
// exports. The page is served from 127.0.0.1 like the app in a browser, so Chromium lets it reach
// the test server on this machine, and it keeps local storage and IndexedDB across reloads.
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { svelte } from '@sveltejs/vite-plugin-svelte';
import { build } from 'vite';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

let bundled = null;

/** The account module as one IIFE script text (built once per process). */
export async function accountScript() {
  if (bundled) return bundled;
  const [{ output }] = await build({
    configFile: false,
    logLevel: 'silent',
    root,
    plugins: [svelte({ configFile: false })],
    resolve: { alias: { $lib: join(root, 'frontend') } },
    build: {
      write: false,
      minify: false,
      lib: {
        entry: join(root, 'frontend/account/account-store.svelte.ts'),
        formats: ['iife'],
        name: 'account',
      },
    },
  });
  bundled = output[0].code;
  return bundled;
}

const PAGE =
  '<!doctype html><html lang="de"><head><meta charset="utf-8"><title>Konto</title></head><body></body></html>';

/** Serves the empty page on a free port of 127.0.0.1; `url` is its address. */
export async function serveAccountPage() {
  const server = createServer((request, response) =>
    response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }).end(PAGE),
  );
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/konto`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

/** Loads the account module into a page that shows the empty page. */
export async function loadAccountModule(page) {
  await page.addScriptTag({ content: await accountScript() });
}
