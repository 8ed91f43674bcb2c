// Redraw times of the canvas views during a scripted drag, in headless Chromium at device pixel
// ratio 2. Prints figures; it is a benchmark, not a test. Run: node tests/browser/bench-viz.mjs
import { launchChromium } from './chromium.mjs';
import { openVizPage } from './viz-harness.mjs';

const MOVES = 300;

/** Drags the first handle across the canvas and times every move (script) and move + read-back. */
async function measure(page, scene) {
  await page.addScriptTag({ content: `window.scene = (c) => {${scene}};` });
  return page.evaluate(
    async ({ moves }) => {
      const c = document.getElementById('c');
      window.view = window.scene(c);
      await new Promise((r) => setTimeout(r, 100));
      const box = c.getBoundingClientRect();
      const ev = (type, x, y) =>
        new PointerEvent(type, {
          clientX: box.left + x,
          clientY: box.top + y,
          pointerId: 1,
          bubbles: true,
        });
      const ctx = c.getContext('2d');
      const script = [];
      const raster = [];
      c.dispatchEvent(ev('pointerdown', 300, 225));
      for (let i = 0; i < moves; i++) {
        const x = 300 + 200 * Math.sin(i / 20);
        const y = 225 + 150 * Math.cos(i / 30);
        const t0 = performance.now();
        c.dispatchEvent(ev('pointermove', x, y));
        const t1 = performance.now();
        ctx.getImageData(0, 0, 1, 1); // forces the canvas to rasterise what was drawn
        const t2 = performance.now();
        script.push(t1 - t0);
        raster.push(t2 - t0);
      }
      c.dispatchEvent(ev('pointerup', 0, 0));
      const stats = (xs) => {
        const s = [...xs].sort((a, b) => a - b);
        return { median: s[Math.floor(s.length / 2)], p95: s[Math.floor(s.length * 0.95)] };
      };
      return { size: [c.width, c.height], script: stats(script), withReadBack: stats(raster) };
    },
    { moves: MOVES },
  );
}

const planeScene = `
  const pts = Array.from({ length: 10 }, (_, i) => [i - 4.5, Math.sin(i)]);
  const v = new viz.Plane2D(c, { draw: (v) => {
    v.grid();
    for (let i = 1; i < pts.length; i++) v.arrow([0, 0], pts[i], i % 2 ? v.C.ink : v.C.red, { label: 'v' + i });
    pts.forEach((p) => v.handle(p, v.C.violet));
  } });
  pts.forEach((p, i) => v.addHandle(() => pts[i], (x, y) => (pts[i] = [x, y])));
  pts[0] = [0, 0];
  return v;`;

const heatScene = `
  const f = viz.compileFormula('sin(x)cos(y) + x/4', ['x', 'y']);
  let p = [0, 0];
  const v = new viz.Plane2D(c, { span: 12, draw: (v) => {
    viz.heatmapWithContours(v, f);
    v.handle(p, v.C.violet);
  } });
  v.addHandle(() => p, (x, y) => (p = [x, y]));
  return v;`;

const browser = await launchChromium();
try {
  const context = await browser.newContext({
    deviceScaleFactor: 2,
    viewport: { width: 800, height: 700 },
  });
  const body = '<div class="viz" style="width:600px"><canvas id="c"></canvas></div>';
  const fmt = (s) => `median ${s.median.toFixed(2)} ms, p95 ${s.p95.toFixed(2)} ms`;
  for (const [name, scene] of [
    ['Plane2D, grid and 10 handles', planeScene],
    ['heatmapWithContours (4 px cells)', heatScene],
  ]) {
    const page = await openVizPage(context, body);
    const r = await measure(page, scene);
    console.log(`${name}, 600 × 450 at ratio 2 (store ${r.size.join(' × ')}), ${MOVES} drag moves`);
    console.log(`  redraw (script):           ${fmt(r.script)}`);
    console.log(`  redraw + pixel read-back:  ${fmt(r.withReadBack)}`);
    await page.close();
  }
} finally {
  await browser.close();
}
