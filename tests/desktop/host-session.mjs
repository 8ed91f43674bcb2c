// One running host under its own Xvfb and WebKitWebDriver, with private data folders, waiting
// until the start page has hydrated.
import { chmod, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { newSession, startDriver } from './webdriver.mjs';
import { startXvfb } from './xvfb.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function waitFor(what, probe, timeoutMs = 20000) {
  const start = Date.now();
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() - start > timeoutMs) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

/** The exit code a host started with recordExit left in `home`, once it has ended. */
export function exitCode(home) {
  return waitFor('the host to exit', async () => {
    try {
      return (await readFile(join(home, 'exit-code'), 'utf8')).trim() || null;
    } catch {
      return null;
    }
  });
}

/** True once the page has loaded and its router has taken over. */
const HYDRATED = `return document.readyState === 'complete' && 'sveltekit:history' in (history.state ?? {})
  && !window.zahlenhainReloading;`;

/**
 * A fresh data folder opens the first-run setup wizard, a modal dialog that keeps the rest of
 * the window from being used. Other tests start as a student who finished the setup once: the
 * flag is stored and the page loaded again.
 */
async function finishFirstRunSetup(session) {
  const marked = await session.run(`
    if (localStorage.getItem('zahlenhain:setup:v1') === 'fertig') return false;
    localStorage.setItem('zahlenhain:setup:v1', 'fertig');
    window.zahlenhainReloading = true;
    setTimeout(() => location.reload(), 0);
    return true;`);
  if (!marked.value) return;
  // while the page is replaced, the driver may refuse to run scripts in it
  await waitFor('the start page to hydrate again', () =>
    session.run(HYDRATED).then(
      (state) => state.value,
      () => false,
    ),
  );
}

// With recordExit the driver starts the host through a wrapper that leaves its standard error in
// host.err and its exit code in exit-code, both in `home`. `env` adds to the host's environment.
// A given `home` (data folders of an earlier run) is used again and left in place; otherwise a
// fresh one is made and removed. With firstRun the setup wizard is left to show.
export async function startHost(
  binary = process.env.ZAHLENHAIN_AUTOMATION_BINARY,
  { recordExit = false, env = {}, home: givenHome, firstRun = false } = {},
) {
  if (!binary) throw new Error('run through CTest: it names the host binaries in the environment');
  const home = givenHome ?? (await mkdtemp(join(tmpdir(), 'zahlenhain-e2e-')));
  let launched = binary;
  if (recordExit) {
    launched = join(home, 'host.sh');
    await writeFile(
      launched,
      `#!/bin/sh\n"${binary}" "$@" 2>"${join(home, 'host.err')}"\necho $? > "${join(home, 'exit-code')}"\n`,
    );
    await chmod(launched, 0o755);
  }
  // Downloads the page starts land in the session's own folder, not in the user's.
  const downloads = join(home, 'downloads');
  await mkdir(join(home, 'config'), { recursive: true });
  await mkdir(downloads, { recursive: true });
  await writeFile(join(home, 'config', 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  const xvfb = await startXvfb();
  let driver;
  let session;
  const stop = async () => {
    await session?.end();
    await driver?.stop();
    await xvfb.stop();
    // The web process may still be writing its caches for a moment after the session ends.
    if (!givenHome)
      await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  };
  try {
    driver = await startDriver({
      ...process.env,
      ...env,
      DISPLAY: xvfb.display,
      XDG_DATA_HOME: join(home, 'data'),
      XDG_STATE_HOME: join(home, 'state'),
      XDG_CACHE_HOME: join(home, 'cache'),
      XDG_CONFIG_HOME: join(home, 'config'),
    });
    session = await newSession(driver, launched);
    await waitFor('the start page to hydrate', async () => (await session.run(HYDRATED)).value);
    if (!firstRun) await finishFirstRunSetup(session);
  } catch (failure) {
    // Left running, the children would keep the test process alive.
    await stop();
    throw failure;
  }
  return { home, downloads, session, stop };
}
