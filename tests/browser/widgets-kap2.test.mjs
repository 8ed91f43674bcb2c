// The chapter 2 plane widgets on the built chapter page in real Chromium: each one mounts and
// draws, a scripted drag of a handle changes its readout, and the reset button mounts it anew.
// With WIDGET_SHOTS set to a folder, each widget is also photographed in light and dark.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chapterWidgets } from './widget-page.mjs';

// Each widget's view (span and centre, as the widget sets them) and one handle to drag.
const WIDGETS = [
  { topic: 'vektoren', span: 12, cx: 1.5, cy: 1.5, from: [3, 1], to: [4, -1] },
  { topic: 'skalarprodukt', span: 11, cx: 1.5, cy: 1, from: [4, -0.5], to: [0, 3] },
  { topic: 'span', span: 13, cx: 1.5, cy: 1.5, from: [0.5, 1.5], to: [-1, 2] },
  { topic: 'gramschmidt', span: 9, cx: 1.5, cy: 1.3, from: [2, 3], to: [-1, 3] },
  { topic: 'komplex', span: 9, cx: 0.6, cy: 0.9, from: [1, 1.5], to: [0, 1] },
];
const SPACE_TOPICS = ['kreuzprodukt', 'geraden', 'ebenen'];

const kap2 = chapterWidgets('kap2');

/** Drags on the canvas from one world point to another, through the view's own mapping. */
async function drag(page, { topic, span, cx, cy, from, to }) {
  const canvas = page.locator(`#${topic} .widget canvas`);
  await canvas.scrollIntoViewIfNeeded();
  const box = await canvas.boundingBox();
  const s = box.width / span;
  const px = ([x, y]) => [
    box.x + box.width / 2 + (x - cx) * s,
    box.y + box.height / 2 - (y - cy) * s,
  ];
  await page.mouse.move(...px(from));
  await page.mouse.down();
  await page.mouse.move(...px(to), { steps: 5 });
  await page.mouse.up();
}

test('each plane widget mounts and draws; a drag changes its readout; reset remounts it', async () => {
  const { context, page, errors } = await kap2.open();
  for (const widget of WIDGETS) {
    const { topic } = widget;
    const root = await kap2.shown(page, topic);
    // the canvas holds a picture: some of its pixels differ from the first one
    const painted = await root.locator('canvas').evaluate((c) => {
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      for (let i = 4; i < data.length; i += 4)
        if (data[i] !== data[0] || data[i + 3] !== data[3]) return true;
      return false;
    });
    assert.ok(painted, `${topic} draws`);
    const start = await kap2.readout(page, topic);
    await drag(page, widget);
    const dragged = await kap2.readout(page, topic);
    assert.notEqual(dragged, start, `${topic}: the drag changes the readout`);
    await root.evaluate((el) => (el.dataset.old = '1'));
    await page.click(`#${topic} button.reset-btn`);
    await page.waitForFunction((t) => !document.querySelector(`#${t} .widget`)?.dataset.old, topic);
    assert.equal(await kap2.readout(page, topic), start, `${topic}: reset restores the start`);
  }
  for (const topic of SPACE_TOPICS) {
    assert.equal(await page.locator(`#${topic} .widget`).count(), 0, `${topic} has no widget yet`);
    assert.equal(await page.locator(`#${topic} button.reset-btn`).count(), 0);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('the start texts of the readouts on the page', async () => {
  const { context, page } = await kap2.open();
  const text = (topic) => page.locator(`#${topic} .widget > div.readout`).textContent();
  await kap2.shown(page, 'komplex');
  assert.match(
    await text('gramschmidt'),
    /sind linear unabhängig, aber nicht senkrecht \(Winkel 37,9°\)\.$/,
  );
  assert.match(await text('komplex'), /z₁·z₂ = \(2·1 − 1·1,5\) \+ \(2·1,5 \+ 1·1\)i = 0,5 \+ 4i$/);
  await page.click('#komplex button[data-v="div"]');
  assert.match(await text('komplex'), /z₁\/z₂ = z₁·z̄₂ \/ \|z₂\|² = 1,08 − 0,62i$/);
  await page.click('#gramschmidt button.next');
  await page.click('#gramschmidt button.next');
  assert.match(await text('gramschmidt'), /= 2,70,9$/);
  await context.close();
});

test(
  'screenshots of each widget in light and dark',
  { skip: !process.env.WIDGET_SHOTS },
  async () => {
    await kap2.photograph(
      WIDGETS.map((w) => w.topic),
      process.env.WIDGET_SHOTS,
    );
  },
);
