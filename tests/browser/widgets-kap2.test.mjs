// The chapter 2 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap2.mjs), then start texts of the readouts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap2.mjs';
import { checkChapterWidgets } from './widget-page.mjs';

const kap2 = checkChapterWidgets('kap2', rows);

test('the start texts of the readouts on the page', async () => {
  const { context, page } = await kap2.open();
  await kap2.shown(page, 'komplex');
  assert.match(
    await kap2.text(page, 'gramschmidt'),
    /sind linear unabhängig, aber nicht senkrecht \(Winkel 37,9°\)\.$/,
  );
  assert.match(
    await kap2.text(page, 'komplex'),
    /z₁·z₂ = \(2·1 − 1·1,5\) \+ \(2·1,5 \+ 1·1\)i = 0,5 \+ 4i$/,
  );
  await page.click('#komplex button[data-v="div"]');
  assert.match(await kap2.text(page, 'komplex'), /z₁\/z₂ = z₁·z̄₂ \/ \|z₂\|² = 1,08 − 0,62i$/);
  await page.click('#gramschmidt button.next');
  await page.click('#gramschmidt button.next');
  assert.match(await kap2.text(page, 'gramschmidt'), /= 2,70,9$/);
  await context.close();
});

test('the solve message stays through a resize of the page', async () => {
  const { context, page } = await kap2.open();
  await kap2.shown(page, 'span');
  const width = await page.locator('#span canvas').evaluate((c) => c.width);
  await page.click('#span button.solve');
  const solved = await kap2.text(page, 'span');
  assert.match(solved, /Gelöst mit dem LGS/);
  await page.setViewportSize({ width: 900, height: 900 });
  await page.waitForFunction((w) => document.querySelector('#span canvas').width !== w, width);
  assert.equal(await kap2.text(page, 'span'), solved);
  await context.close();
});
