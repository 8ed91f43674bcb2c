// The backup of a full learning state in real Chromium, with the browser's own local storage:
// export to the file's text, import into empty device stores, and the same import again (which
// writes nothing). 241 card states, 700 exercise states, 200 notes, 500 own cards.
// Budget: export and import within 200 ms each.
//   node benchmarks/backup.mjs
import { cpus, loadavg } from 'node:os';

import { launchChromium } from '../tests/browser/chromium.mjs';
import { serveAccountPage } from '../tests/browser/account-harness.mjs';
import { pageModuleScript } from '../tests/desktop/page-module.mjs';

const SIZES = { cards: 241, exercises: 700, notes: 200, ownCards: 500 };
const RUNS = 7;

const script = await pageModuleScript('benchmarks/backup-page.ts', 'benchBackup');
const page = await serveAccountPage();
const browser = await launchChromium();
try {
  const tab = await (await browser.newContext()).newPage();
  await tab.goto(page.url);
  await tab.addScriptTag({ content: script });
  const result = await tab.evaluate(({ sizes, runs }) => window.benchBackup.measure(sizes, runs), {
    sizes: SIZES,
    runs: RUNS,
  });
  const ms = (value) => `${value.toFixed(1)} ms`;
  const within = (value) => (value <= 200 ? 'yes' : 'no');
  console.log(
    `backup of ${SIZES.cards} card states, ${SIZES.exercises} exercise states, ${SIZES.notes} notes, ` +
      `${SIZES.ownCards} own cards (${(result.bytes / 1024).toFixed(0)} KiB), median of ${RUNS}; ` +
      `load ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`,
  );
  console.log(`  export: ${ms(result.exportMs)} — budget ≤ 200 ms: ${within(result.exportMs)}`);
  console.log(
    `  import into empty stores: ${ms(result.importMs)} — budget ≤ 200 ms: ${within(result.importMs)} ` +
      `(wrote ${JSON.stringify(result.counts)})`,
  );
  console.log(`  the same import again, writing nothing: ${ms(result.againMs)}`);
} finally {
  await browser.close();
  await page.close();
}
