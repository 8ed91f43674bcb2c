// When the web view refuses the ipc scheme, the bridge carries the same calls over the message
// channel, bytes as base64. The host variant here runs a web view whose content rules block the
// scheme, so every fetch of the bridge fails as a refused request does.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { startHost } from './host-session.mjs';

describe('the message-channel fallback', () => {
  let host;

  before(async () => {
    host = await startHost(process.env.ZAHLENHAIN_IPC_BLOCKED_BINARY);
  });

  after(async () => {
    await host?.stop();
  });

  test('stores and reads back bytes, and refuses as the ipc scheme does', async () => {
    const outcome = await host.session.run(`
      const blocked = await fetch('ipc://localhost/x', { method: 'POST' }).then(() => false, () => true);
      const bridge = window.hostBridge;
      const bytes = new Uint8Array(70000).map((_, i) => (i * 13) % 256);
      await bridge.invoke('plugin:fs|mkdir', { path: 'dokumente', options: { baseDir: 14, recursive: true } });
      await bridge.invoke('plugin:fs|write_file', new Blob([bytes]), {
        headers: { path: encodeURIComponent('dokumente/kanal.bin'), options: JSON.stringify({ baseDir: 14 }) },
      });
      const back = new Uint8Array(await bridge.invoke('plugin:fs|read_file', {
        path: 'dokumente/kanal.bin', options: { baseDir: 14 },
      }));
      const refused = await bridge.invoke('plugin:fs|read_file', { path: '../x', options: { baseDir: 14 } })
        .then(() => 'resolved', (text) => text);
      return {
        blocked,
        name: await bridge.invoke('plugin:app|name', {}),
        same: back.length === bytes.length && back.every((b, i) => b === bytes[i]),
        refused,
      };`);
    assert.deepEqual(outcome.value, {
      blocked: true,
      name: 'Zahlenhain',
      same: true,
      refused: 'forbidden path: ../x',
    });
    const onDisk = await readFile(
      join(host.home, 'data', 'de.mathlern.zahlenhain', 'dokumente', 'kanal.bin'),
    );
    assert.equal(onDisk.length, 70000);
    assert.ok(onDisk.every((byte, i) => byte === (i * 13) % 256));
  });
});
