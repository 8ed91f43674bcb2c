// The lecture documents in the real window under Xvfb: importing a 5 MB exercise sheet and a
// 50 MB script through the import card (read, edition check, store through the bridge),
// opening a script page in the viewer, and cutting one clip at pixel ratio 2, cold and warm.
//   node benchmarks/documents.mjs <zahlenhain-automation> [runs]
import { readdir } from 'node:fs/promises';
import { cpus, loadavg } from 'node:os';
import { fileURLToPath } from 'node:url';

import { pageModuleScript } from '../tests/desktop/page-module.mjs';
import { startHost, waitFor } from '../tests/desktop/host-session.mjs';

const [binary, runsText = '5'] = process.argv.slice(2);
if (!binary) {
  console.error('usage: node benchmarks/documents.mjs <zahlenhain-automation> [runs]');
  process.exit(2);
}
const runs = Number(runsText);
const ORIGIN = 'zahlenhain://localhost/';
/** The clip of task 1.5k, as wide as on the exercises page in the 1280 px window. */
const CLIP = { rect: [7, 382, 302.4], cssWidth: 876, ratio: 2 };

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const ms = (value) => `${value.toFixed(1)} ms`;

/** The value of a page script, or its error thrown here. */
async function run(session, source, ...values) {
  const outcome = await session.run(source, ...values);
  if (outcome.error) throw new Error(outcome.error);
  return outcome.value;
}

async function openPage(session, path) {
  await session.navigate(ORIGIN + path);
  await waitFor(`${path} to hydrate`, () =>
    run(session, `return 'sveltekit:history' in (history.state ?? {});`),
  );
}

/** Drops the page's fixture on the open dialog's card and times it until the card answers. */
const importScript = `
  const [id] = arguments;
  const card = document.querySelector('dialog.doc .imp');
  const file = new File([window.benchFixtures[id]], id + '.pdf', { type: 'application/pdf' });
  const transfer = new DataTransfer();
  transfer.items.add(file);
  const answered = new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      const text = card.querySelector('[role="status"], [role="alert"]')?.textContent;
      if (text) { observer.disconnect(); resolve(text); }
    });
    observer.observe(card, { childList: true, subtree: true, characterData: true });
  });
  const start = performance.now();
  for (const type of ['dragenter', 'dragover', 'drop']) {
    card.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }
  const text = await answered;
  const elapsed = performance.now() - start;
  document.querySelector('dialog.doc').close();
  return { text, elapsed };`;

/**
 * Clicks the first script button of the page and times it until the page is drawn; with a
 * pause, the pointer rests on the button that long before the click, as a student's does.
 */
const scriptPageScript = `
  const [pointFor] = arguments;
  const button = document.querySelector('.skript-btn');
  if (pointFor) {
    button.dispatchEvent(new PointerEvent('pointerenter'));
    await new Promise((resolve) => setTimeout(resolve, pointFor));
  }
  const start = performance.now();
  button.click();
  await new Promise((resolve) => {
    const check = () => (document.querySelector('dialog.skript canvas.ready') ? resolve() : setTimeout(check, 1));
    check();
  });
  const elapsed = performance.now() - start;
  document.querySelector('dialog.skript').close();
  await new Promise(requestAnimationFrame);
  return elapsed;`;

/** How long a student's pointer rests on a button before the click, at the least. */
const POINTING_MS = 250;
/** How long the chapter page has been up before the click, for most figures. */
const SETTLE_MS = 1500;

const host = await startHost(binary);
try {
  const { session } = host;
  const fixtures = await pageModuleScript('benchmarks/documents-page.ts', 'benchDocuments');
  await openPage(session, 'visualisierungen/kap2');
  // The bundle defines benchDocuments within the one script it is run in.
  const sizes = await run(session, `${fixtures}\nreturn benchDocuments.makeFixtures();`);

  const imports = {};
  await run(
    session,
    `document.querySelector('#vektoren .topic-tools button[aria-expanded]').click(); return true;`,
  );
  await run(
    session,
    `await new Promise(requestAnimationFrame); document.querySelector('#vektoren .doc-missing').click(); return true;`,
  );
  imports.et = await run(session, importScript, 'et');
  await run(
    session,
    `document.querySelector('#kap2 .chapter-tools .skript-btn').click(); return true;`,
  );
  imports.skript = await run(session, importScript, 'skript');
  for (const [id, outcome] of Object.entries(imports)) {
    if (!outcome.text.startsWith('✓')) throw new Error(`${id} was refused: ${outcome.text}`);
  }

  // Cold: the first script page after a start, clicked at once or after the pointer rested on
  // the button, with the page up for a moment (the sheet's lookup, 5 MB, has finished) or as
  // soon as the script's button unlocks; warm: the page again.
  const openedAfterStart = async (settleMs) => {
    await openPage(session, 'visualisierungen/kap1');
    // The script is looked up when its button is unlocked; the sheet's lookup follows it.
    await waitFor('the stored script', () =>
      run(session, `return document.querySelector('.skript-btn:not(.locked)') !== null;`),
    );
    await new Promise((resolve) => setTimeout(resolve, settleMs));
  };
  const cold = [];
  const pointed = [];
  const unlocked = [];
  const warm = [];
  for (let i = 0; i < runs; i++) {
    await openedAfterStart(SETTLE_MS);
    cold.push(await run(session, scriptPageScript, 0));
    warm.push(await run(session, scriptPageScript, 0));
    await openedAfterStart(SETTLE_MS);
    pointed.push(await run(session, scriptPageScript, POINTING_MS));
    await openedAfterStart(0);
    unlocked.push(await run(session, scriptPageScript, 0));
  }

  // The worker script the app serves (the host embeds this build).
  const assets = fileURLToPath(new URL('../build/_app/immutable/assets/', import.meta.url));
  const worker = (await readdir(assets)).find((name) => name.startsWith('pdf.worker'));
  if (!worker) throw new Error('no PDF.js worker in the build');
  const workerSrc = `${ORIGIN}_app/immutable/assets/${worker}`;
  const clip = await run(
    session,
    `${fixtures}\nawait benchDocuments.makeFixtures();\nreturn benchDocuments.clipTimes(...arguments);`,
    workerSrc,
    CLIP.rect,
    CLIP.cssWidth,
    CLIP.ratio,
    runs,
  );

  const mb = (bytes) => `${(bytes / 1e6).toFixed(1)} MB`;
  // Figures taken while other work keeps the cores busy are not comparable.
  console.log(`load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`);
  console.log(
    `import, exercise sheet ${mb(sizes.et)} (read, check, store): ${ms(imports.et.elapsed)}`,
  );
  console.log(
    `import, script ${mb(sizes.skript)} (read, check, store):         ${ms(imports.skript.elapsed)}`,
  );
  console.log(
    `script page, cold (first after start, page up ${SETTLE_MS} ms): ${ms(median(cold))} clicked at once, ` +
      `${ms(median(pointed))} after pointing ${POINTING_MS} ms; warm: ${ms(median(warm))}  (budget cold 400 ms)`,
  );
  console.log(`script page, clicked at once as its button unlocks: ${ms(median(unlocked))}`);
  console.log(
    `clip of 1.5k at ratio ${CLIP.ratio}, ${clip.width} × ${clip.height} px, cold / warm: ${ms(clip.cold)} / ${ms(clip.warm)}  (budget warm 50 ms)`,
  );
} finally {
  await host.stop();
}
