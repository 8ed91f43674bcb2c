// Prints how long the largest chapter page (kap8) takes from navigation until its last
// explanation is typeset: cold (fresh browser context, MathJax still to load) and warm
// (client-side navigation from kap7 with MathJax already running).
// Run: npm run build && node tests/browser/bench-chapters.mjs
import { launchChromium } from './chromium.mjs';
import { serveBuild } from '../../tools/serve-build.mjs';

const RUNS = 5;

const settled = () => {
  const viz = document.querySelector('.viz section#kap8')?.closest('.viz');
  return viz && viz.querySelector('mjx-container') && !/\\\(|\\\[/.test(viz.textContent);
};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const site = await serveBuild();
const browser = await launchChromium();
try {
  const cold = [];
  const warm = [];
  for (let run = 0; run < RUNS; run++) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const page = await context.newPage();
    await page.goto(`${site.url}visualisierungen/kap8`);
    await page.waitForFunction(settled, null, { polling: 'raf', timeout: 60_000 });
    cold.push(await page.evaluate(() => performance.now()));

    await page.click('nav.chap a.k >> nth=6');
    await page.waitForSelector('section.chapter#kap7');
    const start = await page.evaluate(() => performance.now());
    await page.click('nav.chap a.k >> nth=7');
    await page.waitForFunction(settled, null, { polling: 'raf', timeout: 60_000 });
    warm.push((await page.evaluate(() => performance.now())) - start);
    await context.close();
  }
  const formulas = await (async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${site.url}visualisierungen/kap8`);
    await page.waitForFunction(settled, null, { polling: 'raf', timeout: 60_000 });
    const count = await page.locator('.viz mjx-container').count();
    await context.close();
    return count;
  })();
  console.log(`kap8, ${formulas} formulas, median of ${RUNS} runs`);
  console.log(`  cold (navigation → last formula typeset): ${median(cold).toFixed(0)} ms`);
  console.log(`  warm (click from kap7 → last formula typeset): ${median(warm).toFixed(0)} ms`);
} finally {
  await browser.close();
  await site.close();
}
