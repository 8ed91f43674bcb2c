// Just enough of the WebDriver protocol to drive the host's window through WebKitWebDriver.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const freePort = () =>
  new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function startDriver(env) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    env,
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let errors = '';
  driver.stderr.on('data', (chunk) => (errors += chunk));
  const base = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; tries++) {
    try {
      const status = await fetch(`${base}/status`);
      if (status.ok) break;
    } catch {
      // not listening yet
    }
    if (driver.exitCode !== null || tries > 100) {
      throw new Error(`WebKitWebDriver did not start: ${errors}`);
    }
    await sleep(100);
  }
  return {
    base,
    async stop() {
      if (driver.exitCode !== null) return;
      const ended = new Promise((resolve) => driver.once('exit', resolve));
      driver.kill('SIGTERM');
      await ended;
    },
  };
}

async function command(base, method, path, body) {
  const response = await fetch(base + path, {
    // A command that hangs fails the test instead of holding it forever.
    signal: AbortSignal.timeout(60000),
    method,
    headers: body ? { 'Content-Type': 'application/json' } : undefined,
    body: body ? JSON.stringify(body) : undefined,
  });
  const answer = await response.json();
  if (!response.ok) {
    throw new Error(`${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
  }
  return answer.value;
}

export async function newSession(driver, binary) {
  const value = await command(driver.base, 'POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: [] } } },
  });
  const path = `/session/${value.sessionId}`;
  const call = (method, sub, body) => command(driver.base, method, path + sub, body);
  return {
    // Runs an async function body in the page; inside it, `arguments` are the given values.
    run: (source, ...values) =>
      call('POST', '/execute/async', {
        script: `const done = arguments[arguments.length - 1];
          (async function () { ${source} }).apply(null, Array.from(arguments).slice(0, -1))
            .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
        args: values,
      }),
    navigate: (url) => call('POST', '/url', { url }),
    windowRect: () => call('GET', '/window/rect'),
    setWindowRect: (rect) => call('POST', '/window/rect', rect),
    title: () => call('GET', '/title'),
    screenshot: () => call('GET', '/screenshot'),
    closeWindow: () => call('DELETE', '/window'),
    end: () => call('DELETE', '').catch(() => {}),
  };
}
