// A 10 MB document through the real window: write_file and read_file over the bridge, as the
// lecture documents travel, beside a plain file copy of the same bytes on the same disk. A 10 ms
// timer in the page runs throughout; its longest gap shows whether the window stayed responsive.
//   node benchmarks/bridge-round-trip.mjs <zahlenhain-automation> [runs]
import { copyFile, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startHost } from '../tests/desktop/host-session.mjs';

const [binary, runsText = '7'] = process.argv.slice(2);
if (!binary) {
  console.error('usage: node benchmarks/bridge-round-trip.mjs <zahlenhain-automation> [runs]');
  process.exit(2);
}
const runs = Number(runsText);
const size = 10_000_000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function plainCopy() {
  const folder = await mkdtemp(join(tmpdir(), 'zahlenhain-bench-copy-'));
  try {
    const bytes = Buffer.alloc(size, 0).map((_, i) => (i * 7919) % 251);
    const source = join(folder, 'quelle.pdf');
    await writeFile(source, bytes);
    const copies = [];
    const roundTrips = [];
    for (let i = 0; i < runs; i++) {
      let start = performance.now();
      await copyFile(source, join(folder, 'kopie.pdf'));
      copies.push(performance.now() - start);
      start = performance.now();
      await writeFile(join(folder, 'neu.pdf'), bytes);
      await readFile(join(folder, 'neu.pdf'));
      roundTrips.push(performance.now() - start);
    }
    return { copy: median(copies), roundTrip: median(roundTrips) };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

const host = await startHost(binary);
try {
  const outcome = await host.session.run(
    `
    const [size, runs] = arguments;
    const bridge = window.hostBridge;
    const bytes = new Uint8Array(size).map((_, i) => (i * 7919) % 251);
    const headers = { path: encodeURIComponent('dokumente/bench.pdf'), options: JSON.stringify({ baseDir: 14 }) };
    await bridge.invoke('plugin:fs|mkdir', { path: 'dokumente', options: { baseDir: 14, recursive: true } });
    let last = performance.now();
    let longestGap = 0;
    const timer = setInterval(() => {
      const now = performance.now();
      longestGap = Math.max(longestGap, now - last);
      last = now;
    }, 10);
    const writes = [];
    const reads = [];
    try {
      for (let i = 0; i < runs; i++) {
        let start = performance.now();
        await bridge.invoke('plugin:fs|write_file', bytes, { headers });
        writes.push(performance.now() - start);
        start = performance.now();
        const back = await bridge.invoke('plugin:fs|read_file', { path: 'dokumente/bench.pdf', options: { baseDir: 14 } });
        reads.push(performance.now() - start);
        if (back.byteLength !== size) throw new Error('read back ' + back.byteLength + ' bytes');
      }
    } finally {
      clearInterval(timer);
    }
    return { writes, reads, longestGap };`,
    size,
    runs,
  );
  if (outcome.error) throw new Error(outcome.error);
  const { writes, reads, longestGap } = outcome.value;
  const plain = await plainCopy();
  console.log(`10 MB through the real window, median of ${runs} runs under Xvfb`);
  console.log(`  write_file over the bridge      ${median(writes).toFixed(1)} ms`);
  console.log(`  read_file over the bridge       ${median(reads).toFixed(1)} ms`);
  console.log(`  plain file copy                 ${plain.copy.toFixed(1)} ms`);
  console.log(`  plain write and read back       ${plain.roundTrip.toFixed(1)} ms`);
  console.log(
    `  longest gap of the page's 10 ms timer during the calls  ${longestGap.toFixed(0)} ms`,
  );
} finally {
  await host.stop();
}
