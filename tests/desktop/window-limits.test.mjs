// What the window and its policy do not allow: shrinking below the minimum size, and scripts,
// objects and frames from elsewhere.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { startHost } from './host-session.mjs';

describe('the window limits', () => {
  let host;

  before(async () => {
    host = await startHost();
  });

  after(async () => {
    await host?.stop();
  });

  test('cannot be made smaller than 380 × 500', async () => {
    const rect = await host.session.setWindowRect({ width: 200, height: 200 });
    assert.deepEqual([rect.width, rect.height], [380, 500]);
  });

  test('the policy refuses foreign scripts, objects and frames but lets WebSockets connect', async () => {
    const outcome = await host.session.run(`
      const refused = [];
      document.addEventListener('securitypolicyviolation', (event) => {
        refused.push(event.effectiveDirective);
      });
      const script = document.createElement('script');
      script.src = 'https://example.org/fremd.js';
      document.body.append(script);
      const object = document.createElement('object');
      object.data = 'https://example.org/fremd.swf';
      document.body.append(object);
      const frame = document.createElement('iframe');
      frame.src = 'https://example.org/';
      document.body.append(frame);
      const socket = new WebSocket('ws://127.0.0.1:9/rpc');
      socket.onerror = () => {};
      await new Promise((resolve) => setTimeout(resolve, 500));
      return refused.sort();`);
    assert.deepEqual(outcome.value, ['frame-src', 'object-src', 'script-src-elem']);
  });
});
