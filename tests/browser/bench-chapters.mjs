// Prints how soon the chapter pages show typeset formulas: for every chapter, the time from
// navigation until the first screen holds no raw TeX, and until every topic's explanation is in
// place and no formula of the whole page is left untypeset; cold (the page loaded afresh) and warm
// (client-side navigation from the chapter before). Runs in headless Chromium and, given the
// host's automation build, in the real window through WebDriver under Xvfb. Also prints the
// compressed size of the embedded table, so that growth is seen beside the figures.
// Run: npm run build && node tests/browser/bench-chapters.mjs [out/zahlenhain-automation]
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { launchChromium } from './chromium.mjs';
import { skipFirstRunSetup } from './first-run.mjs';
import { serveBuild } from '../../tools/serve-build.mjs';
import { startHost, waitFor } from '../desktop/host-session.mjs';

const RUNS = 5;
const CHAPTERS = ['kap1', 'kap2', 'kap3', 'kap4', 'kap5', 'kap6', 'kap7', 'kap8'];
const BUILD = new URL('../../build/', import.meta.url).pathname;

/**
 * Runs in the page until the chapter shows its first screen typeset and until the whole page
 * is; answers both times on the page's clock (performance.now()). Source text, so that the
 * window's WebDriver can run it as well as Chromium.
 */
const WATCH = `async (chapter) => {
  const raw = /\\\\\\(|\\\\\\[/;
  const visible = (rect) => rect.bottom > 0 && rect.top < innerHeight && rect.width > 0;
  // Parsed in full, with no TeX source in view and formulas drawn in view.
  const firstScreenTypeset = (viz) => {
    const walker = document.createTreeWalker(viz, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!raw.test(node.data)) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      if ([...range.getClientRects()].some(visible)) return false;
    }
    return [...viz.querySelectorAll('mjx-container')].some((formula) =>
      visible(formula.getBoundingClientRect()),
    );
  };
  const times = {};
  while (!times.settled) {
    const viz = document.getElementById(chapter)?.closest('.viz');
    const now = performance.now();
    if (viz && document.readyState !== 'loading') {
      if (!times.firstScreen && firstScreenTypeset(viz)) times.firstScreen = now;
      // Whole page: every topic's explanation in place (a page may insert those out of view
      // after its first screen), with no TeX source left.
      const explained = [...viz.querySelectorAll('.topic .explain')].every((e) => e.firstElementChild);
      if (times.firstScreen && explained && !raw.test(viz.textContent)) times.settled = now;
    }
    await new Promise(requestAnimationFrame);
  }
  return times;
}`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Collects { cold: {chapter: [times]}, warm: {…} } from `measure(kind, chapter)` runs. */
async function collect(measure) {
  const figures = { cold: {}, warm: {} };
  for (let run = 0; run < RUNS; run++) {
    for (const [i, chapter] of CHAPTERS.entries()) {
      for (const kind of ['cold', 'warm']) {
        if (kind === 'warm' && i === 0) continue;
        const times = await measure(kind, chapter, CHAPTERS[i - 1]);
        (figures[kind][chapter] ??= []).push(times);
      }
    }
  }
  return figures;
}

function report(label, figures) {
  console.log(`${label}, median of ${RUNS} runs, ms from navigation`);
  console.log('  chapter   first screen cold / warm   whole page cold / warm');
  for (const chapter of CHAPTERS) {
    const of = (kind, key) => {
      const runs = figures[kind][chapter];
      return runs
        ? median(runs.map((t) => t[key]))
            .toFixed(0)
            .padStart(5)
        : '    –';
    };
    console.log(
      `  ${chapter}      ${of('cold', 'firstScreen')} / ${of('warm', 'firstScreen')}` +
        `               ${of('cold', 'settled')} / ${of('warm', 'settled')}`,
    );
  }
}

async function inChromium() {
  const site = await serveBuild();
  const browser = await launchChromium();
  const watch = new Function(`return ${WATCH}`)();
  try {
    let page;
    let context;
    const figures = await collect(async (kind, chapter, before) => {
      if (kind === 'cold') {
        await context?.close();
        context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
        await skipFirstRunSetup(context);
        page = await context.newPage();
        await page.goto(`${site.url}visualisierungen/${chapter}`, { waitUntil: 'commit' });
        return page.evaluate(watch, chapter);
      }
      await page.goto(`${site.url}visualisierungen/${before}`);
      await page.waitForSelector(`section.chapter#${before}`);
      const start = await page.evaluate(() => performance.now());
      await page.click(`nav.chap a.k >> nth=${CHAPTERS.indexOf(chapter)}`);
      const times = await page.evaluate(watch, chapter);
      return { firstScreen: times.firstScreen - start, settled: times.settled - start };
    });
    await context?.close();
    report('headless Chromium 1280 × 900', figures);
  } finally {
    await browser.close();
    await site.close();
  }
}

async function inWindow(binary) {
  const host = await startHost(binary);
  const { session } = host;
  const run = async (source, ...args) => {
    const answer = await session.run(source, ...args);
    if (answer.error) throw new Error(answer.error);
    return answer.value;
  };
  try {
    const open = (chapter) =>
      session.navigate(`zahlenhain://localhost/visualisierungen/${chapter}`);
    const figures = await collect(async (kind, chapter, before) => {
      if (kind === 'cold') {
        // A new document: the page's clock starts at this navigation. WebDriver answers once it
        // has loaded, so the figures of the window are upper bounds.
        await open(chapter);
        return run(`return (${WATCH})(arguments[0]);`, chapter);
      }
      await open(before);
      // Before the router has started, a click on a link would load the page anew.
      await waitFor('the router', () =>
        run(`return 'sveltekit:history' in (history.state ?? {});`),
      );
      return run(
        `// The router starts listening for link clicks once hydration has finished.
         for (let i = 0; i < 3; i++) await new Promise(requestAnimationFrame);
         const start = performance.now();
         document.querySelectorAll('nav.chap a.k')[arguments[1]].click();
         const times = await (${WATCH})(arguments[0]);
         return { firstScreen: times.firstScreen - start, settled: times.settled - start };`,
        chapter,
        CHAPTERS.indexOf(chapter),
      );
    });
    report('desktop window under Xvfb, through WebDriver', figures);
  } finally {
    await host.stop();
  }
}

/** The build folder compressed file by file at the table's Brotli quality. */
async function tableSize() {
  let compressed = 0;
  let files = 0;
  for (const entry of await readdir(BUILD, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const bytes = await readFile(join(entry.parentPath, entry.name));
    compressed += brotliCompressSync(bytes, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: 9,
        [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }).length;
    files++;
  }
  return { files, compressed };
}

const { files, compressed } = await tableSize();
console.log(`embedded table: ${files} files, ${compressed} bytes compressed at quality 9`);
await inChromium();
const windowBinary = process.argv[2] ?? process.env.ZAHLENHAIN_AUTOMATION_BINARY;
if (windowBinary) await inWindow(windowBinary);
