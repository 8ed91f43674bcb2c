// Redraw times of every built widget while the student drags (or types), on its chapter page in
// headless Chromium at device pixel ratio 2: for each row of the chapter tables in
// widget-tables/, the median and 95th percentile of one input step (readouts rebuilt and views
// redrawn), and of the same step with the canvas forced to rasterise. Prints figures; it is a
// benchmark, not a test. Run: node tests/browser/bench-widgets.mjs [kap1 kap2 …]
import { readdirSync } from 'node:fs';
import { launchChromium } from './chromium.mjs';
import { skipFirstRunSetup } from './first-run.mjs';
import { serveBuild } from '../../tools/serve-build.mjs';
import { clickFirst, dragEnds, VIEWPORTS } from './widget-page.mjs';

const STEPS = 200;

const tablesDir = new URL('./widget-tables/', import.meta.url);
const chapters = process.argv.slice(2).length
  ? process.argv.slice(2)
  : readdirSync(tablesDir)
      .filter((f) => f.endsWith('.mjs'))
      .map((f) => f.slice(0, -'.mjs'.length))
      .sort();

/**
 * Runs in the page: STEPS input steps on the widget of `topic`, each timed from the event to its
 * return (script: readouts and drawing) and to a pixel read-back (rasterised).
 */
async function timeSteps({ topic, drag, type, clicks, steps }) {
  const root = document.querySelector(`#${topic} .widget`);
  const script = [];
  const raster = [];
  const canvas = root.querySelector('canvas');
  const ctx = canvas?.getContext('2d');
  const timed = (fire) => {
    const t0 = performance.now();
    fire();
    const t1 = performance.now();
    ctx?.getImageData(0, 0, 1, 1);
    const t2 = performance.now();
    script.push(t1 - t0);
    raster.push(t2 - t0);
  };
  if (type) {
    const field = root.querySelector(type.field);
    const texts = [field.value, type.text];
    for (let i = 0; i < steps; i++)
      timed(() => {
        field.value = texts[i % 2];
        field.dispatchEvent(new Event('input', { bubbles: true }));
      });
  } else if (clicks) {
    for (let i = 0; i < steps; i++) {
      // the drawing is rebuilt by each click: the next target is looked up afresh
      const selector = clicks[i % clicks.length];
      timed(() =>
        root.querySelector(selector).dispatchEvent(new MouseEvent('click', { bubbles: true })),
      );
    }
  } else {
    const [[x0, y0], [x1, y1]] = drag;
    const ev = (kind, x, y) =>
      new PointerEvent(kind, {
        clientX: x,
        clientY: y,
        pointerId: 1,
        bubbles: true,
        cancelable: true,
      });
    canvas.dispatchEvent(ev('pointerdown', x0, y0));
    for (let i = 0; i < steps; i++) {
      // back and forth along the drag, so every step changes the picture
      const r = (1 - Math.cos((Math.PI * i) / 25)) / 2;
      timed(() => canvas.dispatchEvent(ev('pointermove', x0 + r * (x1 - x0), y0 + r * (y1 - y0))));
    }
    canvas.dispatchEvent(ev('pointerup', x1, y1));
  }
  const stats = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return { median: s[Math.floor(s.length / 2)], p95: s[Math.floor(s.length * 0.95)] };
  };
  return {
    store: canvas ? [canvas.width, canvas.height] : null,
    script: stats(script),
    raster: stats(raster),
  };
}

const ms = (x) => `${x.toFixed(2)} ms`.padStart(9);

const site = await serveBuild();
const browser = await launchChromium();
try {
  const context = await browser.newContext({ deviceScaleFactor: 2, viewport: VIEWPORTS.desktop });
  await skipFirstRunSetup(context);
  console.log(
    `widget redraw per input step, ${STEPS} steps, device pixel ratio 2, 1280 px wide page`,
  );
  console.log(
    '  widget                script median     p95   rasterised median     p95   canvas store',
  );
  for (const chapter of chapters) {
    const { default: rows } = await import(new URL(`${chapter}.mjs`, tablesDir));
    const page = await context.newPage();
    await page.goto(`${site.url}visualisierungen/${chapter}`, { waitUntil: 'networkidle' });
    console.log(`${chapter}`);
    for (const row of rows) {
      const root = page.locator(`#${row.topic} .widget`);
      await root.scrollIntoViewIfNeeded();
      await page.waitForFunction(
        (t) => document.querySelector(`#${t} .widget > div.readout`)?.innerHTML,
        row.topic,
      );
      await clickFirst(page, row);
      const box =
        row.type || row.clicks ? null : await root.locator('canvas').first().boundingBox();
      const drag = box && dragEnds(row, box);
      const r = await page.evaluate(timeSteps, {
        topic: row.topic,
        drag,
        type: row.type,
        clicks: row.clicks,
        steps: STEPS,
      });
      const store = r.store ? r.store.join(' × ') : '(no canvas)';
      console.log(
        `  ${row.topic.padEnd(20)} ${ms(r.script.median)} ${ms(r.script.p95)}     ${ms(r.raster.median)} ${ms(r.raster.p95)}   ${store}`,
      );
    }
    await page.close();
  }
} finally {
  await browser.close();
  await site.close();
}
