// The shipped host where no window can be had: it ends with the shell's report and exit code 101.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtemp, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

const binary = process.env.ZAHLENHAIN_BINARY;

test('without a display the application cannot be built: exit code 101', async () => {
  assert.ok(binary, 'run through CTest: it names the host binary in the environment');
  const home = await mkdtemp(join(tmpdir(), 'zahlenhain-fatal-'));
  try {
    const env = {
      ...process.env,
      XDG_DATA_HOME: join(home, 'data'),
      XDG_STATE_HOME: join(home, 'state'),
    };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const host = spawn(binary, ['--ignored', 'arguments'], {
      env,
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let stderr = '';
    host.stderr.on('data', (chunk) => (stderr += chunk));
    const code = await new Promise((resolve) => host.once('exit', resolve));
    assert.equal(code, 101);
    assert.match(
      stderr,
      /^thread 'main' failed fatally at run\.cpp:\d+: error while building WebKitGTK application: failed to initialise GTK \(no display\)\n$/,
    );
    // Nothing was created on the way out.
    assert.deepEqual(await readdir(home), []);
  } finally {
    await rm(home, { recursive: true, force: true });
  }
});
