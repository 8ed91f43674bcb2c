// The chapter 1 widgets on the built chapter page in real Chromium: each one mounts and draws,
// a scripted drag on its number line (or an edit, where it has no line) changes its readout,
// and the reset button mounts it anew. With WIDGET_SHOTS set to a folder, each widget is also
// photographed in light and dark.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chapterWidgets } from './widget-page.mjs';

const TOPICS = ['mengen', 'intervalle', 'rundung', 'abstand', 'schranken', 'summen'];

// Each number line's value range (as the widget sets it) and one drag along it.
const LINES = {
  intervalle: { min: -6, max: 6, from: 1, to: 3 },
  rundung: { min: -5, max: 5, from: -2.3, to: 2 },
  abstand: { min: -5, max: 5, from: -1.5, to: 2 },
  schranken: { min: -1.5, max: 2.5, from: 1.6, to: 0.95 },
};

const kap1 = chapterWidgets('kap1');

/** Drags along a number line from one value to another, through the line's own mapping. */
async function dragLine(page, topic, { min, max, from, to }) {
  const canvas = page.locator(`#${topic} .widget canvas`);
  await canvas.scrollIntoViewIfNeeded();
  const box = await canvas.boundingBox();
  const pad = 24;
  const px = (v) => box.x + pad + ((v - min) / (max - min)) * (box.width - 2 * pad);
  const y = box.y + box.height / 2;
  await page.mouse.move(px(from), y);
  await page.mouse.down();
  await page.mouse.move(px(to), y, { steps: 5 });
  await page.mouse.up();
}

/** What a student does to change the widget: a drag on its line, or typing where it has none. */
async function change(page, topic) {
  if (LINES[topic]) return dragLine(page, topic, LINES[topic]);
  if (topic === 'mengen') await page.fill('#venn-a', '1, 7');
  else await page.fill('#summen input.n', '10');
}

test('each chapter 1 widget mounts and draws; a drag or edit changes its readout; reset remounts it', async () => {
  const { context, page, errors } = await kap1.open();
  for (const topic of TOPICS) {
    const root = await kap1.shown(page, topic);
    const painted = await root.evaluate((el) => {
      const svg = el.querySelector('svg.venn');
      if (svg) return svg.querySelectorAll('circle').length > 0;
      const c = el.querySelector('canvas');
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      for (let i = 4; i < data.length; i += 4) if (data[i + 3] !== data[3]) return true;
      return false;
    });
    assert.ok(painted, `${topic} draws`);
    const start = await kap1.readout(page, topic);
    await change(page, topic);
    assert.notEqual(
      await kap1.readout(page, topic),
      start,
      `${topic}: the change reaches the readout`,
    );
    await root.evaluate((el) => (el.dataset.old = '1'));
    await page.click(`#${topic} button.reset-btn`);
    await page.waitForFunction((t) => !document.querySelector(`#${t} .widget`)?.dataset.old, topic);
    await kap1.shown(page, topic);
    assert.equal(await kap1.readout(page, topic), start, `${topic}: reset restores the start`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('the readouts after the drags, and the slider holding a dragged x to its range', async () => {
  const { context, page } = await kap1.open();
  const text = (topic) => page.locator(`#${topic} .widget > div.readout`).textContent();
  for (const topic of Object.keys(LINES)) {
    await kap1.shown(page, topic);
    await dragLine(page, topic, LINES[topic]);
  }
  assert.match(await text('intervalle'), /x = 3 ∉ \[−2, 3\) liegt nicht drin$/);
  assert.match(await text('rundung'), /^⌊2⌋ = 2/);
  assert.match(
    await text('abstand'),
    /Gleichheit: x und y haben dasselbe Vorzeichen \(oder eins ist 0\)$/,
  );
  assert.match(await text('schranken'), /z\. B\. 0,952 ∈ M ist größer als s/);
  await dragLine(page, 'rundung', { ...LINES.rundung, from: 2, to: 4.9 });
  assert.equal(await page.locator('#rundung .xv').textContent(), 'x = 4,5');
  assert.match(await text('rundung'), /^⌊4,5⌋ = 4/);
  await context.close();
});

test('screenshots of each widget in light and dark', { skip: !process.env.WIDGET_SHOTS }, () =>
  kap1.photograph(TOPICS, process.env.WIDGET_SHOTS),
);
