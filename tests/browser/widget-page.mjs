// The browser checks every chapter's widgets share, driven by a table per chapter
// (widget-tables/<chapter>.mjs): on the built chapter page in real Chromium each widget mounts
// and draws, the table's scripted change (a drag on its canvas, or typing) reaches its readout
// (turning a space changes its picture instead), and the reset button mounts it anew; each space
// also turns under a finger without scrolling the page. Every widget is photographed in light and
// dark at the desktop width and at a phone's, into out/widget-shots/<chapter>/ (or
// $WIDGET_SHOTS/<chapter>/) for looking at, with every text of its canvases inside them. The same tables drive the redraw benchmark (bench-widgets.mjs).
//
// A table row: { topic, plane: { span, cx, cy } | line: { min, max } | chart: { xmin, xmax } |
//   space: true, drag: { from, to } (world points, or line or chart x values, pressed halfway
//   down the canvas; for a space, to: [dx, dy] pixels) }
// or { topic, type: { field, text } } for a widget changed by typing (a range input takes the
// text as its value, a select the option of that value), or { topic, clicks: [selector, …] }
// for one changed by clicking elements of its drawing in turn (an SVG diagram). A row's optional
// `first: [selector, …]` is clicked before the change (a mode in which the dragged handle is
// active).
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { useBuiltSite } from './built-site.mjs';

/** Horizontal margin of a number line at both ends, in CSS pixels (as the view lays it out). */
const LINE_PAD = 24;
/** Left and right margins of a chart's plot area, in CSS pixels (as the view lays it out). */
const CHART_PAD = { l: 40, r: 14 };

export const VIEWPORTS = {
  desktop: { width: 1280, height: 900 },
  phone: { width: 390, height: 844 },
};

/**
 * The mapping of a row's world coordinates to page pixels on a canvas of the given box (as
 * `getBoundingClientRect` or Playwright's `boundingBox` reports it).
 */
export function pixelMapping(row, box) {
  if (row.plane) {
    const { span, cx = 0, cy = 0 } = row.plane;
    const s = box.width / span;
    return ([x, y]) => [
      box.x + box.width / 2 + (x - cx) * s,
      box.y + box.height / 2 - (y - cy) * s,
    ];
  }
  if (row.line) {
    const { min, max } = row.line;
    const u = (box.width - 2 * LINE_PAD) / (max - min);
    return (v) => [box.x + LINE_PAD + (v - min) * u, box.y + box.height / 2];
  }
  if (row.chart) {
    const { xmin, xmax } = row.chart;
    const u = (box.width - CHART_PAD.l - CHART_PAD.r) / (xmax - xmin);
    return (x) => [box.x + CHART_PAD.l + (x - xmin) * u, box.y + box.height / 2];
  }
  // a space turns by pixels from where it is pressed: `from` is the centre, `to` an offset
  return (p) => [box.x + box.width / 2 + (p?.[0] ?? 0), box.y + box.height / 2 + (p?.[1] ?? 0)];
}

/** The drag's start and end in page pixels. */
export function dragEnds(row, box) {
  const at = pixelMapping(row, box);
  return row.space ? [at(null), at(row.drag.to)] : [at(row.drag.from), at(row.drag.to)];
}

const readoutOf = (topic) => `#${topic} .widget > div.readout`;

/** Every readout of the widget (its results, counters and value labels), as one text of HTML. */
const allReadouts = (page, topic) =>
  page
    .locator(`#${topic} .widget .readout`)
    .evaluateAll((els) => els.map((el) => el.innerHTML).join('\n'));

/** Clicks the row's `first` controls, which put the widget where its change shows. */
export async function clickFirst(page, row) {
  for (const selector of row.first ?? []) await page.click(`#${row.topic} .widget ${selector}`);
}

/**
 * Runs in the page before its scripts: every canvas keeps the texts of its last picture (a
 * picture starts with clearing the whole canvas) with the box each text's glyphs cover, in CSS
 * pixels of the canvas, its colour and font, so tests can tell where the labels stand.
 */
function recordCanvasTexts() {
  const proto = CanvasRenderingContext2D.prototype;
  const { fillText, clearRect } = proto;
  proto.clearRect = function (x, y, w, h) {
    const c = this.canvas;
    if (x <= 0 && y <= 0 && w >= c.width && h >= c.height) c.drawnTexts = [];
    return clearRect.call(this, x, y, w, h);
  };
  proto.fillText = function (text, x, y, ...rest) {
    const m = this.measureText(text);
    const t = this.getTransform();
    const k = this.canvas.width / (this.canvas.getBoundingClientRect().width || 1);
    const [px, py] = [(t.a * x + t.c * y + t.e) / k, (t.b * x + t.d * y + t.f) / k];
    (this.canvas.drawnTexts ??= []).push({
      text,
      left: px - m.actualBoundingBoxLeft,
      right: px + m.actualBoundingBoxRight,
      top: py - m.actualBoundingBoxAscent,
      bottom: py + m.actualBoundingBoxDescent,
      color: String(this.fillStyle),
      font: this.font,
    });
    return fillText.call(this, text, x, y, ...rest);
  };
}

/**
 * The texts each canvas of the topic's widget drew in its last picture, with the canvas's
 * size: [{ w, h, texts: [{ text, left, right, top, bottom, color, font }] }].
 */
export const canvasTexts = (page, topic) =>
  page.locator(`#${topic} .widget canvas`).evaluateAll((canvases) =>
    canvases.map((c) => {
      const box = c.getBoundingClientRect();
      return { w: box.width, h: box.height, texts: c.drawnTexts ?? [] };
    }),
  );

/**
 * The texts of the canvases that are cut by a canvas edge or reach closer than `edge` px to it,
 * described; a text wholly beyond the edge (the name of a point out of view) is not shown at all.
 */
export const textsAtTheEdge = (canvases, edge = 1) =>
  canvases.flatMap(({ w, h, texts }, i) =>
    texts
      .filter((t) => t.right > 0 && t.left < w && t.bottom > 0 && t.top < h)
      .filter((t) => t.left < edge || t.right > w - edge || t.top < edge || t.bottom > h - edge)
      .map(
        (t) =>
          `canvas ${i}: "${t.text}" at x ${t.left.toFixed(1)}…${t.right.toFixed(1)} of ${w}, y ${t.top.toFixed(1)}…${t.bottom.toFixed(1)} of ${h}`,
      ),
  );

/** Opens chapter pages on one served build and one Chromium for the calling test file. */
export function chapterWidgets(chapter) {
  const site = useBuiltSite();

  return {
    /** The chapter page, hydrated, with every script error collected. */
    async open(colorScheme = 'light', viewport = VIEWPORTS.desktop) {
      const opened = await site.newPage({ viewport, colorScheme });
      await opened.page.addInitScript(recordCanvasTexts);
      await opened.page.goto(site.url + 'visualisierungen/' + chapter, {
        waitUntil: 'networkidle',
      });
      return opened;
    },
    readout: (page, topic) => page.locator(readoutOf(topic)).innerHTML(),
    text: (page, topic) => page.locator(readoutOf(topic)).textContent(),
    /** The topic's widget, scrolled into view once its readout is written and its canvas sized. */
    async shown(page, topic) {
      const root = page.locator(`#${topic} .widget`);
      // A topic out of view is laid out only once it comes near it, and then the widget may sit
      // lower in it than before: scroll to it until it stays where it is.
      await root.evaluate(async (widget) => {
        const frame = () => new Promise(requestAnimationFrame);
        for (
          let top = NaN;
          top !== widget.getBoundingClientRect().top;
          await frame(), await frame()
        ) {
          widget.scrollIntoView({ block: 'center' });
          await frame();
          top = widget.getBoundingClientRect().top;
        }
      });
      await root.scrollIntoViewIfNeeded();
      await page.waitForFunction((sel) => {
        const widget = document.querySelector(sel);
        const canvas = widget?.querySelector('canvas');
        return (
          widget?.querySelector(':scope > div.readout')?.innerHTML && (!canvas || canvas.width > 0)
        );
      }, `#${topic} .widget`);
      return root;
    },
    /** What the row scripts a student doing: a drag on the widget's canvas, or typing. */
    async change(page, row) {
      await clickFirst(page, row);
      if (row.type) {
        const field = page.locator(`#${row.topic} .widget ${row.type.field}`).first();
        if (await field.evaluate((el) => el.localName === 'select'))
          await field.selectOption(row.type.text);
        else await field.fill(row.type.text);
        return;
      }
      if (row.clicks) {
        for (const selector of row.clicks) await page.click(`#${row.topic} .widget ${selector}`);
        return;
      }
      const canvas = page.locator(`#${row.topic} .widget canvas`).first();
      await canvas.scrollIntoViewIfNeeded();
      const [from, to] = dragEnds(row, await canvas.boundingBox());
      await page.mouse.move(...from);
      await page.mouse.down();
      await page.mouse.move(...to, { steps: 5 });
      await page.mouse.up();
    },
  };
}

/** The widget's first canvas as an image address, to tell whether its picture changed. */
const pictureOf = (root) => root.evaluate((el) => el.querySelector('canvas')?.toDataURL() ?? '');

/**
 * Whether the widget's canvas (or SVG) holds a picture: some pixels differ from the first. A
 * widget of HTML grids (no canvas) shows numbers outside its readout, control rows and hints.
 */
async function painted(root) {
  return root.evaluate((el) => {
    const svg = el.querySelector('svg');
    if (svg) return svg.childElementCount > 0;
    const c = el.querySelector('canvas');
    if (!c)
      return [...el.querySelectorAll(':scope > :not(.readout, .row, .hint)')].some((e) =>
        /\d/.test(e.textContent),
      );
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    for (let i = 4; i < data.length; i += 4)
      if (data[i] !== data[0] || data[i + 3] !== data[3]) return true;
    return false;
  });
}

/**
 * Registers the shared checks of a chapter's widgets and returns the page helpers for the test
 * file's own checks.
 */
export function checkChapterWidgets(chapter, rows) {
  const pages = chapterWidgets(chapter);

  test(`each ${chapter} widget mounts and draws; its scripted change reaches the readout; reset remounts it`, async () => {
    const { context, page, errors } = await pages.open();
    for (const row of rows) {
      const { topic } = row;
      const root = await pages.shown(page, topic);
      assert.ok(await painted(root), `${topic} draws`);
      const start = await allReadouts(page, topic);
      const picture = await pictureOf(root);
      await pages.change(page, row);
      if (row.space) {
        // turning shows the same objects from elsewhere: the picture changes, the readout not
        assert.notEqual(await pictureOf(root), picture, `${topic}: the drag turns the view`);
        assert.equal(await allReadouts(page, topic), start, `${topic}: turning changes no result`);
      } else {
        const changed = await allReadouts(page, topic);
        assert.notEqual(changed, start, `${topic}: the change reaches the readout`);
      }
      await root.evaluate((el) => (el.dataset.old = '1'));
      await page.click(`#${topic} button.reset-btn`);
      await page.waitForFunction(
        (t) => !document.querySelector(`#${t} .widget`)?.dataset.old,
        topic,
      );
      await pages.shown(page, topic);
      assert.equal(await allReadouts(page, topic), start, `${topic}: reset restores the start`);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  const spaces = rows.filter((row) => row.space);
  if (spaces.length)
    test(`each ${chapter} space turns under a finger, and the page does not scroll`, async () => {
      const { context, page, errors } = await pages.open('light', VIEWPORTS.phone);
      const cdp = await context.newCDPSession(page);
      for (const { topic } of spaces) {
        const root = await pages.shown(page, topic);
        const readout = await pages.readout(page, topic);
        const picture = await pictureOf(root);
        const box = await root.locator('canvas').first().boundingBox();
        const scrolled = await page.evaluate(() => scrollY);
        const touch = (type, dx, dy) =>
          cdp.send('Input.dispatchTouchEvent', {
            type,
            touchPoints:
              type === 'touchEnd'
                ? []
                : [{ x: box.x + box.width / 2 + dx, y: box.y + box.height / 2 + dy }],
          });
        await touch('touchStart', 0, 0);
        for (let i = 1; i <= 8; i++) await touch('touchMove', 10 * i, 25 * i);
        await touch('touchEnd', 80, 200);
        assert.equal(await page.evaluate(() => scrollY), scrolled, `${topic}: the page stays`);
        assert.notEqual(await pictureOf(root), picture, `${topic}: the view turned`);
        assert.equal(await pages.readout(page, topic), readout, `${topic}: the results stay`);
      }
      assert.deepEqual(errors, []);
      await context.close();
    });

  test(`photographs of each ${chapter} widget, light and dark, desktop and phone width`, async () => {
    const dir = join(
      process.env.WIDGET_SHOTS ??
        fileURLToPath(new URL('../../out/widget-shots/', import.meta.url)),
      chapter,
    );
    mkdirSync(dir, { recursive: true });
    for (const [size, viewport] of Object.entries(VIEWPORTS))
      for (const scheme of ['light', 'dark']) {
        const { context, page, errors } = await pages.open(scheme, viewport);
        // the sticky chapter navigation would lie over the top of a tall widget in the photo
        await page.addStyleTag({ content: 'nav.chap { position: static !important; }' });
        for (const { topic } of rows) {
          const root = await pages.shown(page, topic);
          // nothing of the widget sticks out of the page at this width
          const overflow = await root.evaluate(
            (el) => el.getBoundingClientRect().right - innerWidth,
          );
          assert.ok(overflow <= 0, `${topic} fits a ${viewport.width} px wide page`);
          // and every label on its canvases stands inside them
          const cut = textsAtTheEdge(await canvasTexts(page, topic));
          assert.deepEqual(cut, [], `${topic} at ${viewport.width} px: texts inside the canvas`);
          await root.screenshot({ path: join(dir, `${topic}-${size}-${scheme}.png`) });
        }
        assert.deepEqual(errors, []);
        await context.close();
      }
  });

  return pages;
}
