// Start to first paint under Xvfb: the real host (with a probe that prints the page's first
// contentful paint and closes) beside a bare WebKitGTK window loading the same HTML from a string.
//   node benchmarks/first-paint.mjs <zahlenhain-first-paint> <bare-window> [runs]
import { spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startXvfb } from '../tests/desktop/xvfb.mjs';

const [host, bare, runsText = '9'] = process.argv.slice(2);
if (!host || !bare) {
  console.error(
    'usage: node benchmarks/first-paint.mjs <zahlenhain-first-paint> <bare-window> [runs]',
  );
  process.exit(2);
}
const runs = Number(runsText);

function firstPaint(binary, env) {
  return new Promise((resolve, reject) => {
    const started = performance.timeOrigin + performance.now();
    const child = spawn(binary, [], { env, stdio: ['ignore', 'pipe', 'ignore'] });
    let out = '';
    child.stdout.on('data', (chunk) => (out += chunk));
    child.once('exit', (code) => {
      const match = /first-paint ([\d.]+)/.exec(out);
      if (code !== 0 || !match) reject(new Error(`${binary} ended with ${code}: ${out}`));
      else resolve(Number(match[1]) - started);
    });
  });
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const xvfb = await startXvfb();
const home = await mkdtemp(join(tmpdir(), 'zahlenhain-bench-'));
try {
  const env = {
    ...process.env,
    DISPLAY: xvfb.display,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_STATE_HOME: join(home, 'state'),
    XDG_CACHE_HOME: join(home, 'cache'),
  };
  // One cold start of each first, so the figures below are warm starts.
  await firstPaint(host, env);
  await firstPaint(bare, env);
  const times = { host: [], bare: [] };
  for (let i = 0; i < runs; i++) {
    times.host.push(await firstPaint(host, env));
    times.bare.push(await firstPaint(bare, env));
  }
  const hostMedian = median(times.host);
  const bareMedian = median(times.bare);
  console.log(`start to first paint, median of ${runs} warm runs under Xvfb`);
  console.log(`  Zahlenhain window      ${hostMedian.toFixed(0)} ms`);
  console.log(`  bare WebKitGTK window  ${bareMedian.toFixed(0)} ms`);
  console.log(`  ratio                  ${(hostMedian / bareMedian).toFixed(2)}`);
} finally {
  await xvfb.stop();
  await rm(home, { recursive: true, force: true });
}
