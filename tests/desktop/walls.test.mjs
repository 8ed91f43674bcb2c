// The host's walls seen from the page in the real window: the view never leaves the app's
// origin, the message handler survives what any page can post, and the bridge keeps working.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { startHost, waitFor } from './host-session.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

describe('the walls around the page', () => {
  let host;

  before(async () => {
    host = await startHost();
  });

  after(async () => {
    await host?.stop();
  });

  const stillHome = async () =>
    (
      await host.session.run(`return {
        origin: location.origin,
        name: await window.hostBridge.invoke('plugin:app|name', {}),
      };`)
    ).value;

  test('navigation to any other origin is refused, and the bridge still works', async () => {
    for (const target of [
      'https://example.org/',
      'http://localhost:5173/',
      'data:text/html,<p>fremd</p>',
      'about:blank',
      'file:///etc/hostname',
    ]) {
      await host.session.run(`location.href = arguments[0]; return true;`, target);
      await sleep(300);
      assert.deepEqual(
        await stillHome(),
        { origin: 'zahlenhain://localhost', name: 'Zahlenhain' },
        target,
      );
    }
    const opened = await host.session.run(`return window.open('https://example.org/') === null;`);
    assert.equal(opened.value, true);
    // Moving between the app's own pages still works.
    await host.session.run(`location.href = 'zahlenhain://localhost/karteikarten'; return true;`);
    await waitFor('the flashcard page', async () => {
      const page = await host.session.run(`return location.pathname;`).catch(() => null);
      return page?.value === '/karteikarten';
    });
    await waitFor('the bridge on the new page', async () =>
      host.session
        .run(`return typeof window.hostBridge?.invoke === 'function';`)
        .then((r) => r.value)
        .catch(() => false),
    );
    assert.deepEqual(await stillHome(), { origin: 'zahlenhain://localhost', name: 'Zahlenhain' });
  });

  test('a file the app offers for download is still saved', async () => {
    await host.session.run(`
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob(['{"app":"Zahlenhain"}'], { type: 'application/json' }));
      link.download = 'zahlenhain-test.json';
      document.body.append(link);
      link.click();
      link.remove();
      return true;`);
    // WebKit creates the file under its final name before it has written the bytes, so wait for
    // the whole content rather than for the name.
    const expected = '{"app":"Zahlenhain"}';
    const content = await waitFor('the download', () =>
      readFile(join(host.downloads, 'zahlenhain-test.json'), 'utf8').then(
        (text) => (text.length >= expected.length ? text : null),
        () => null,
      ),
    );
    assert.equal(content, expected);
    assert.deepEqual(await stillHome(), { origin: 'zahlenhain://localhost', name: 'Zahlenhain' });
  });

  test('a page script that wraps fetch never sees the invoke key', async () => {
    const outcome = await host.session.run(`
      const seen = [];
      const pageFetch = window.fetch;
      window.fetch = (...args) => (seen.push(args), pageFetch(...args));
      try {
        return { name: await window.hostBridge.invoke('plugin:app|name', {}), seen: seen.length };
      } finally {
        window.fetch = pageFetch;
      }`);
    assert.deepEqual(outcome.value, { name: 'Zahlenhain', seen: 0 });
  });

  test('the message handler refuses what it cannot trust without falling over', async () => {
    const replies = await host.session.run(`
      const post = (message) => window.webkit.messageHandlers.zahlenhain.postMessage(message);
      return {
        nested: JSON.parse(await post('['.repeat(200000) + ']'.repeat(200000))),
        notText: JSON.parse(await post({ command: 'plugin:app|name' })),
        noKey: JSON.parse(await post(JSON.stringify({ command: 'plugin:app|name', args: {} }))),
      };`);
    assert.deepEqual(replies.value, {
      nested: { status: 'error', error: 'IPC message refused: nested deeper than 64 levels' },
      notText: { status: 'error', error: 'invalid IPC message' },
      noKey: { status: 'error', error: 'missing Zahlenhain-Invoke-Key header' },
    });
    assert.deepEqual(await stillHome(), { origin: 'zahlenhain://localhost', name: 'Zahlenhain' });
  });
});
