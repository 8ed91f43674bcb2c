// Start to first paint under Xvfb: the real host (with a probe that reports the page's first
// contentful paint and closes) beside a bare WebKitGTK window loading the same HTML from a
// string, and where the host's extra time goes: until its web view exists (context, window),
// until the page's navigation starts (web process), the page itself (lookup and decode), and the
// style sheets, fonts and scripts that finished before the paint.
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

const KINDS = [
  ['style sheets', /\.css$/],
  ['fonts', /\.woff2?$/],
  ['scripts', /\.m?js$/],
];

/** One start: the moments of the probe's report, in ms after the process was started. */
function startOnce(binary, env) {
  return new Promise((resolve, reject) => {
    const started = performance.timeOrigin + performance.now();
    const child = spawn(binary, [], { env, stdio: ['ignore', 'pipe', 'ignore'] });
    let out = '';
    child.stdout.on('data', (chunk) => (out += chunk));
    child.once('exit', (code) => {
      const moment = (name) => Number(new RegExp(`^${name} ([\\d.]+)$`, 'm').exec(out)?.[1]);
      const paint = moment('first-paint');
      if (code !== 0 || !paint) return reject(new Error(`${binary} ended with ${code}: ${out}`));
      const resources = [...out.matchAll(/^resource ([\d.]+) ([\d.]+) (\S+)$/gm)].map(
        ([, , end, address]) => ({ end: Number(end), address: address.split(/[?#]/)[0] }),
      );
      const before = resources.filter((r) => r.end <= paint);
      const last = (test) =>
        Math.max(0, ...before.filter((r) => test(r.address)).map((r) => r.end - started));
      const phases = {
        'web view created': moment('view') - started,
        'navigation started': moment('navigation') - started,
        'page answered': last((address) => address === resources[0]?.address),
      };
      for (const [kind, pattern] of KINDS)
        phases[`${kind} before paint`] = last((a) => pattern.test(a));
      phases['first paint'] = paint - started;
      resolve({
        phases,
        counts: KINDS.map(([kind, p]) => [kind, before.filter((r) => p.test(r.address)).length]),
      });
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
  await startOnce(host, env);
  await startOnce(bare, env);
  const results = { host: [], bare: [] };
  for (let i = 0; i < runs; i++) {
    results.host.push(await startOnce(host, env));
    results.bare.push(await startOnce(bare, env));
  }
  const phase = (which, name) => median(results[which].map((r) => r.phases[name]));
  console.log(`start to first paint, median of ${runs} warm runs under Xvfb, ms after start`);
  console.log('                               window    bare');
  for (const name of Object.keys(results.host[0].phases)) {
    const bareValue = name in results.bare[0].phases ? phase('bare', name) : 0;
    console.log(
      `  ${name.padEnd(28)}${phase('host', name).toFixed(0).padStart(6)}  ${bareValue ? bareValue.toFixed(0).padStart(6) : '     –'}`,
    );
  }
  const counts = results.host[0].counts.map(([kind, n]) => `${n} ${kind}`).join(', ');
  console.log(`  (the window loaded ${counts} before its first paint)`);
  console.log(
    `  ratio                       ${(phase('host', 'first paint') / phase('bare', 'first paint')).toFixed(2)}`,
  );
} finally {
  await xvfb.stop();
  // The web process may still be writing its caches for a moment after the window closed.
  await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
}
