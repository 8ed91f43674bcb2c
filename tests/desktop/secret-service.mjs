// A Secret Service of its own for one test file: a private D-Bus session bus that activates no
// services, with GNOME Keyring's secrets component on it, its login keyring unlocked. Nothing of
// the user's own session or keyring is touched.
import { spawn, execFile } from 'node:child_process';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const busConfig = (
  dir,
) => `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=${dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;

function stopChild(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  const ended = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  return ended;
}

export async function startSecretService() {
  const home = await mkdtemp(join(tmpdir(), 'zahlenhain-keyring-'));
  await mkdir(join(home, 'run'), { mode: 0o700 });
  await writeFile(join(home, 'bus.conf'), busConfig(join(home, 'run')));
  const bus = spawn(
    'dbus-daemon',
    ['--config-file', join(home, 'bus.conf'), '--nofork', '--print-address=1'],
    {
      stdio: ['ignore', 'pipe', 'ignore'],
    },
  );
  const address = await new Promise((resolve, reject) => {
    let text = '';
    bus.stdout.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(text.trim());
    });
    bus.once('exit', (code) => reject(new Error(`dbus-daemon ended with ${code}`)));
  });
  const env = {
    ...process.env,
    DBUS_SESSION_BUS_ADDRESS: address,
    HOME: home,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_RUNTIME_DIR: join(home, 'run'),
  };
  const keyring = spawn(
    'gnome-keyring-daemon',
    ['--foreground', '--unlock', '--components=secrets'],
    {
      env,
      stdio: ['pipe', 'ignore', 'ignore'],
    },
  );
  keyring.stdin.end('schluessel-fuer-tests');

  const stop = async () => {
    await stopChild(keyring);
    await stopChild(bus);
    await rm(home, { recursive: true, force: true });
  };
  try {
    for (let tries = 0; ; tries++) {
      const { stdout } = await run(
        'dbus-send',
        [
          '--session',
          '--print-reply',
          '--dest=org.freedesktop.DBus',
          '/org/freedesktop/DBus',
          'org.freedesktop.DBus.NameHasOwner',
          'string:org.freedesktop.secrets',
        ],
        { env },
      );
      if (stdout.includes('boolean true')) break;
      if (tries > 100) throw new Error('the keyring did not appear on the bus');
      await sleep(100);
    }
  } catch (failure) {
    await stop();
    throw failure;
  }
  return {
    address,
    /** What `secret-tool lookup` finds for the attributes, or null when nothing is stored. */
    async lookup(...attributes) {
      try {
        return (await run('secret-tool', ['lookup', ...attributes], { env })).stdout;
      } catch {
        return null;
      }
    },
    /** Ends the keyring only: the bus stays, so callers find no service instead of no bus. */
    stopKeyring: () => stopChild(keyring),
    stop,
  };
}
