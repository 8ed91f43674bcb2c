// End to end against the real window: the host's automation build under Xvfb, driven by
// WebKitWebDriver; the page calls the host only through window.hostBridge.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdir, readFile, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { pageModuleScript } from './page-module.mjs';
import { exitCode, startHost } from './host-session.mjs';
import { startXvfb } from './xvfb.mjs';

const automationBinary = process.env.ZAHLENHAIN_AUTOMATION_BINARY;
const brokenBinary = process.env.ZAHLENHAIN_BROKEN_CONTEXT_BINARY;
const artefacts = process.env.ZAHLENHAIN_ARTEFACTS ?? join(tmpdir(), 'zahlenhain-artefacts');
const identifier = 'de.mathlern.zahlenhain';

if (!automationBinary || !brokenBinary) {
  throw new Error('run through CTest: it names the host binaries in the environment');
}

// The page's view of one bridge call: its result or its rejection text.
const invokeScript = `
  const [command, args, options] = arguments;
  try {
    return { ok: await window.hostBridge.invoke(command, args, options) };
  } catch (failure) {
    return { rejected: String(failure) };
  }`;

describe('the Zahlenhain window', () => {
  let host;
  let session;
  let home;

  const appData = () => join(home, 'data', identifier);
  const invoke = async (command, args, options) =>
    (await session.run(invokeScript, command, args, options)).value;

  before(async () => {
    await mkdir(artefacts, { recursive: true });
    host = await startHost(automationBinary, { recordExit: true });
    ({ home, session } = host);
  });

  after(async () => {
    await host?.stop();
  });

  test('shows the embedded start page, hydrated under the policy', async () => {
    assert.equal(await session.title(), 'Zahlenhain');
    const page = (
      await session.run(`return {
        lang: document.documentElement.lang,
        heading: document.querySelector('h1')?.textContent ?? '',
        bootScriptRan: Object.keys(window).some((key) => key.startsWith('__sveltekit_')),
        origin: location.origin,
        routerStarted: 'sveltekit:history' in (history.state ?? {}),
      };`)
    ).value;
    assert.equal(page.lang, 'de');
    assert.ok(page.heading.length > 0);
    assert.equal(page.bootScriptRan, true);
    assert.equal(page.origin, 'zahlenhain://localhost');
    // The client router runs only after the entry modules loaded and the page hydrated.
    assert.equal(page.routerStarted, true);
  });

  test('opens at 1280 × 860', async () => {
    const rect = await session.windowRect();
    assert.equal(rect.width, 1280);
    assert.equal(rect.height, 860);
  });

  test('reports what the host is', async () => {
    assert.deepEqual(await invoke('plugin:app|name', {}), { ok: 'Zahlenhain' });
    assert.deepEqual(await invoke('plugin:app|version', {}), { ok: '0.1.0' });
    assert.deepEqual(await invoke('plugin:app|identifier', {}), { ok: identifier });
  });

  test('stores a document in the app-data folder and reads it back', async () => {
    const recursive = { baseDir: 14, recursive: true };
    assert.deepEqual(await invoke('plugin:fs|mkdir', { path: 'dokumente', options: recursive }), {
      ok: null,
    });
    const written = await session.run(`
      const bytes = new Uint8Array(1 << 20);
      for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 7919) % 256;
      await window.hostBridge.invoke('plugin:fs|write_file', bytes, {
        headers: { path: encodeURIComponent('dokumente/e2e.bin'), options: JSON.stringify({ baseDir: 14 }) },
      });
      return bytes.length;`);
    assert.equal(written.value, 1 << 20);
    const onDisk = await readFile(join(appData(), 'dokumente', 'e2e.bin'));
    assert.equal(onDisk.length, 1 << 20);
    assert.ok(onDisk.every((byte, i) => byte === (i * 7919) % 256));

    const at = { path: 'dokumente/e2e.bin', options: { baseDir: 14 } };
    assert.deepEqual(await invoke('plugin:fs|exists', at), { ok: true });
    const read = await session.run(
      `const data = new Uint8Array(await window.hostBridge.invoke('plugin:fs|read_file', arguments[0]));
       return data.length === 1 << 20 && data.every((byte, i) => byte === (i * 7919) % 256);`,
      at,
    );
    assert.equal(read.value, true);
    assert.deepEqual(await invoke('plugin:fs|remove', at), { ok: null });
    assert.deepEqual(await invoke('plugin:fs|exists', at), { ok: false });
    await assert.rejects(stat(join(appData(), 'dokumente', 'e2e.bin')));
  });

  test("answers and refuses as the front end's test fake does", async () => {
    const script = await pageModuleScript(
      'frontend/shell/testing/host-bridge-contract.ts',
      'zahlenhainContract',
    );
    const outcome = await session.run(`${script}
      return {
        outcomes: await zahlenhainContract.runHostBridgeContract(window.hostBridge),
        expected: zahlenhainContract.hostBridgeContract.map((step) => step.expected),
      };`);
    assert.deepEqual(outcome.value.outcomes, outcome.value.expected);
    await assert.rejects(stat(join(appData(), 'vertrag')));
  });

  test('refuses paths outside the app-data folder and unlisted commands', async () => {
    assert.deepEqual(
      await invoke('plugin:fs|mkdir', {
        path: '../ausserhalb',
        options: { baseDir: 14, recursive: true },
      }),
      { rejected: 'forbidden path: ../ausserhalb' },
    );
    const elsewhere = join(home, 'elsewhere.txt');
    assert.deepEqual(await invoke('plugin:fs|exists', { path: elsewhere }), {
      rejected: `forbidden path: ${elsewhere}`,
    });
    assert.deepEqual(await invoke('plugin:fs|size', { path: 'dokumente' }), {
      rejected: 'Command plugin:fs|size not allowed by ACL',
    });
    assert.deepEqual(await invoke('plugin:fs|watch', { path: 'dokumente' }), {
      rejected: 'Command plugin:fs|watch not found',
    });
    await assert.rejects(stat(join(home, 'data', 'ausserhalb')));
  });

  test('a call without the key changes nothing, on either channel', async () => {
    const outcome = await session.run(`
      const options = JSON.stringify({ path: 'ohne-schluessel', options: { baseDir: 14, recursive: true } });
      const viaFetch = await fetch('ipc://localhost/' + encodeURIComponent('plugin:fs|mkdir'), {
        method: 'POST', body: options, headers: { 'Content-Type': 'application/json' },
      }).then((r) => r.text());
      const viaMessage = JSON.parse(await window.webkit.messageHandlers.zahlenhain.postMessage(
        JSON.stringify({ command: 'plugin:fs|mkdir', key: 'falsch', args: JSON.parse(options) })));
      return { viaFetch, viaMessage };`);
    assert.equal(outcome.value.viaFetch, 'missing Zahlenhain-Invoke-Key header');
    assert.deepEqual(outcome.value.viaMessage, { error: 'invalid invoke key', status: 'error' });
    await assert.rejects(stat(join(appData(), 'ohne-schluessel')));
  });

  test('leaves a screenshot of the window', async () => {
    const png = Buffer.from(await session.screenshot(), 'base64');
    assert.equal(png.subarray(1, 4).toString(), 'PNG');
    await writeFile(join(artefacts, 'window.png'), png);
  });

  test('shows the app shell: brand, six navigation entries, gear, start page', async () => {
    const shell = (
      await session.run(`return {
        brand: document.querySelector('header.appbar a.brand')?.textContent,
        entries: [...document.querySelectorAll('header.appbar nav a')].map((a) => a.textContent),
        current: document.querySelector('header.appbar [aria-current="page"]')?.textContent,
        gear: document.querySelector('header.appbar a.gear')?.getAttribute('aria-label'),
        paper: getComputedStyle(document.documentElement).getPropertyValue('--paper').trim(),
        tiles: document.querySelectorAll('main a.tile').length,
      };`)
    ).value;
    assert.deepEqual(shell, {
      brand: 'Zahlenhain',
      entries: ['Start', 'Visualisierungen', 'Karteikarten', 'Übungen', 'Formeln', 'Lernstand'],
      current: 'Start',
      gear: 'Einstellungen',
      paper: '#f7f9f6',
      tiles: 5,
    });
    await session.run('await document.fonts.ready; return true;');
    await writeFile(
      join(artefacts, 'layout.png'),
      Buffer.from(await session.screenshot(), 'base64'),
    );
  });

  test('a document saved through fileStorage() lands in "dokumente" of the app-data folder', async () => {
    const script = await pageModuleScript('frontend/shell/file-storage.ts', 'zahlenhainFiles');
    const outcome = await session.run(`${script}
      const storage = zahlenhainFiles.fileStorage();
      const bytes = new Uint8Array(300000).map((_, i) => (i * 31) % 256);
      await storage.saveFile('skript.pdf', bytes);
      const back = await storage.readFile('skript.pdf');
      return { kind: storage.kind, same: back.length === bytes.length && back.every((b, i) => b === bytes[i]) };`);
    assert.deepEqual(outcome.value, { kind: 'desktop', same: true });
    const onDisk = await readFile(join(appData(), 'dokumente', 'skript.pdf'));
    assert.equal(onDisk.length, 300000);
    assert.ok(onDisk.every((byte, i) => byte === (i * 31) % 256));

    const removed = await session.run(`${script}
      await zahlenhainFiles.fileStorage().removeFile('skript.pdf');
      return await zahlenhainFiles.fileStorage().readFile('skript.pdf');`);
    assert.equal(removed.value, null);
    await assert.rejects(stat(join(appData(), 'dokumente', 'skript.pdf')));
  });

  test('closing the window ends the host with exit code 0', async () => {
    await session.closeWindow().catch(() => {});
    const code = await exitCode(home);
    assert.equal(code, '0');
    assert.equal(await readFile(join(home, 'host.err'), 'utf8'), '');
  });
});

describe('a build whose context constructor fails', () => {
  test('reports twice on standard error, exits with 101 and opens no window', async () => {
    const xvfb = await startXvfb();
    try {
      const host = spawn(brokenBinary, ['--egal'], {
        env: { ...process.env, DISPLAY: xvfb.display },
        stdio: ['ignore', 'pipe', 'pipe'],
      });
      let stderr = '';
      let stdout = '';
      host.stderr.on('data', (chunk) => (stderr += chunk));
      host.stdout.on('data', (chunk) => (stdout += chunk));
      const code = await new Promise((resolve) => host.once('exit', resolve));
      assert.equal(code, 101);
      assert.equal(stdout, '');
      const lines = stderr.split('\n');
      assert.equal(lines.length, 3);
      assert.match(
        lines[0],
        /^thread 'builds the generated app context' failed fatally at context\.cpp:\d+: invalid url: "localhost:5173"$/,
      );
      assert.equal(lines[1], 'generated app context failed fatally while being built');
      assert.equal(lines[2], '');
    } finally {
      await xvfb.stop();
    }
  });
});
