// The canvas views in real Chromium, checked by reading pixels back.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { openVizPage } from './viz-harness.mjs';

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
});

const CANVAS =
  '<div class="viz" style="width:600px"><canvas id="c"></canvas><canvas id="d" class="wide"></canvas></div>';

function assertNear(actual, expected, tolerance = 2) {
  assert.ok(
    actual.every((v, i) => Math.abs(v - expected[i]) <= tolerance),
    `${JSON.stringify(actual)} is not within ${tolerance} of ${JSON.stringify(expected)}`,
  );
}

/** The RGBA of one device pixel of a canvas. */
function pixelAt(page, id, x, y) {
  return page.evaluate(
    ([id, x, y]) =>
      Array.from(document.getElementById(id).getContext('2d').getImageData(x, y, 1, 1).data),
    [id, x, y],
  );
}

test('a device pixel ratio of 2 gives a 1200 × 900 store for a 600 × 450 canvas, lines on device pixels', async () => {
  const context = await browser.newContext({ deviceScaleFactor: 2 });
  const page = await openVizPage(context, CANVAS);
  await page.evaluate(() => {
    window.plane = new viz.Plane2D(document.getElementById('c'), { draw: (v) => v.grid() });
  });
  await page.waitForFunction(() => window.plane.w > 0);
  const size = await page.evaluate(() => {
    const c = document.getElementById('c');
    return [c.width, c.height, window.plane.w, window.plane.h, window.plane.s];
  });
  assert.deepEqual(size, [1200, 900, 600, 450, 50]);
  // the y axis sits at css x 300.5 (width 1.3): device columns 600 and 601 carry the axis colour
  const axis = await pixelAt(page, 'c', 601, 40);
  assert.deepEqual(axis.slice(0, 3), [0x87, 0x96, 0xa6]);
  // a grid line at x = 1 (css 350.5) and clean panel between lines
  const grid = await pixelAt(page, 'c', 701, 40);
  assert.deepEqual(grid.slice(0, 3), [0xe1, 0xe8, 0xef]);
  assert.equal((await pixelAt(page, 'c', 650, 40))[3], 0);
  await context.close();
});

test('dark mode and data-theme recolour every live view', async () => {
  const context = await browser.newContext({ colorScheme: 'light' });
  const page = await openVizPage(context, CANVAS);
  await page.evaluate(() => {
    const fill = (v) => {
      v.ctx.fillStyle = v.C.panel;
      v.ctx.fillRect(0, 0, v.w, v.h);
      v.dotPx(50, 50, v.C.ink, 20);
    };
    window.views = [
      new viz.Plane2D(document.getElementById('c'), { draw: fill }),
      new viz.Chart(document.getElementById('d'), fill),
    ];
  });
  await page.waitForFunction(() => window.views.every((v) => v.w > 0));
  const colours = async () => [
    ...(await pixelAt(page, 'c', 5, 5)).slice(0, 3),
    ...(await pixelAt(page, 'c', 50, 50)).slice(0, 3),
    ...(await pixelAt(page, 'd', 5, 5)).slice(0, 3),
  ];
  const lightPanel = [255, 255, 255, 0x1e, 0x44, 0xa6, 255, 255, 255];
  const darkPanel = [0x15, 0x1f, 0x29, 0x8a, 0xab, 0xff, 0x15, 0x1f, 0x29];
  assert.deepEqual(await colours(), lightPanel);
  // the scheme's change event arrives a little after the switch: wait for the second view's panel
  const settled = (rgb) =>
    page.waitForFunction(
      (rgb) => {
        const d = document.getElementById('d').getContext('2d').getImageData(5, 5, 1, 1).data;
        return d[0] === rgb[0] && d[1] === rgb[1] && d[2] === rgb[2];
      },
      rgb,
      { timeout: 3000 },
    );
  await page.emulateMedia({ colorScheme: 'dark' });
  await settled(darkPanel);
  assert.deepEqual(await colours(), darkPanel);
  await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'light'));
  await settled(lightPanel);
  assert.deepEqual(await colours(), lightPanel);
  await page.emulateMedia({ colorScheme: 'light' });
  await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'dark'));
  await settled(darkPanel);
  assert.deepEqual(await colours(), darkPanel);
  await context.close();
});

test('a touch drag on a handle moves it and does not scroll the page', async () => {
  const context = await browser.newContext({
    hasTouch: true,
    isMobile: true,
    viewport: { width: 700, height: 600 },
  });
  const page = await openVizPage(
    context,
    `${CANVAS}<div id="free" style="height:200px;background:#ddd"></div><div style="height:3000px"></div>`,
  );
  await page.evaluate(() => {
    window.at = [0, 0];
    window.plane = new viz.Plane2D(document.getElementById('c'), {
      draw: (v) => v.handle(window.at, v.C.ink),
    });
    window.plane.addHandle(
      () => window.at,
      (x, y) => (window.at = [x, y]),
    );
  });
  await page.waitForFunction(() => window.plane.w > 0);
  const cdp = await context.newCDPSession(page);
  const swipe = async (x, y, dy) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    for (let k = 1; k <= 10; k++) {
      await cdp.send('Input.dispatchTouchEvent', {
        type: 'touchMove',
        touchPoints: [{ x, y: y + (dy * k) / 10 }],
      });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.evaluate(() => new Promise((r) => setTimeout(r, 100)));
  };
  const box = await page.locator('#c').boundingBox();
  await swipe(box.x + 300, box.y + 225, -150);
  assert.deepEqual(await page.evaluate(() => window.at), [0, 3]);
  assert.equal(await page.evaluate(() => window.scrollY), 0);
  // the same swipe off the canvas does scroll, so the check above can see a scroll
  const free = await page.locator('#free').boundingBox();
  await swipe(free.x + 300, free.y + 150, -150);
  assert.ok((await page.evaluate(() => window.scrollY)) > 0);
  await context.close();
});

test('destroyed views leave themeRegistry as it was and no longer redraw', async () => {
  const context = await browser.newContext();
  const page = await openVizPage(context, CANVAS);
  const result = await page.evaluate(async () => {
    const before = viz.themeRegistry.size;
    let paints = 0;
    const c = document.getElementById('c');
    const views = [
      new viz.Plane2D(c, { draw: () => paints++ }),
      new viz.NumberLine(c, { min: 0, max: 1, draw: () => paints++ }),
      new viz.Space3D(c, { range: 2, draw: () => paints++ }),
      new viz.Chart(c, () => paints++),
      new viz.CanvasView(c, () => paints++),
    ];
    // Each view paints once it is laid out; a busy machine may take a while to get there.
    for (const until = performance.now() + 10_000; paints < 5 && performance.now() < until;) {
      await new Promise((r) => setTimeout(r, 20));
    }
    const during = viz.themeRegistry.size;
    views.forEach((v) => v.destroy());
    const painted = paints;
    document.documentElement.setAttribute('data-theme', 'dark');
    await new Promise((r) => setTimeout(r, 50));
    return { before, during, after: viz.themeRegistry.size, painted, later: paints };
  });
  assert.equal(result.during, result.before + 5);
  assert.equal(result.after, result.before);
  assert.ok(result.painted >= 5);
  assert.equal(result.later, result.painted);
  await context.close();
});

test('heat map and curves: sign colours, contour step, no line across a pole', async () => {
  const context = await browser.newContext();
  const page = await openVizPage(context, CANVAS);
  await page.evaluate(() => {
    window.plane = new viz.Plane2D(document.getElementById('c'), {
      draw: (v) => {
        window.step = viz.heatmapWithContours(v, (x, y) => x);
      },
    });
    window.curve = new viz.Plane2D(document.getElementById('d'), {
      draw: (v) => viz.plotCurve(v, (x) => 1 / x, v.C.ink, { w: 2 }),
    });
  });
  await page.waitForFunction(() => window.plane.w > 0 && window.curve.w > 0);
  assert.equal(await page.evaluate(() => window.step), 1);
  const [left, right] = [await pixelAt(page, 'c', 20, 200), await pixelAt(page, 'c', 580, 200)];
  // translucent pixels come back un-premultiplied, so a channel may be off by one
  assertNear(left.slice(0, 3), [0x1e, 0x44, 0xa6]);
  assertNear(right.slice(0, 3), [0xc7, 0x39, 0x2d]);
  // at |x| = 5.6 of m = 6 the opacity is min(0.55, 5.6/6·0.6 + 0.04) = 0.55
  assert.ok(Math.abs(left[3] - 140) <= 2 && Math.abs(right[3] - 140) <= 2);
  // the curve's canvas column at x = 0 stays empty away from its two branches' ends
  const column = await page.evaluate(() => {
    const c = document.getElementById('d');
    const data = c.getContext('2d').getImageData(Math.round(c.width / 2), 0, 1, c.height).data;
    let inked = 0;
    for (let i = 3; i < data.length; i += 4) if (data[i] > 0) inked++;
    return inked;
  });
  assert.ok(column < 10, `the pole column has ${column} inked pixels`);
  await context.close();
});
