// The chapter 7 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap7.mjs), then what an empty interval does to the results.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap7.mjs';
import { checkChapterWidgets } from './widget-page.mjs';

const kap7 = checkChapterWidgets('kap7', rows);

test('Riemann and Quadratur with b ≤ a: only the warning, no table, an empty canvas', async () => {
  const { context, page } = await kap7.open();
  for (const topic of ['riemann', 'numerisch']) {
    await kap7.shown(page, topic);
    await page.fill(`#${topic} input.b`, '-1');
    assert.equal(
      await kap7.readout(page, topic),
      '<p><span class="pill warn">Bitte a &lt; b wählen.</span></p>',
    );
    const blank = await page.locator(`#${topic} canvas`).evaluate((c) =>
      c
        .getContext('2d')
        .getImageData(0, 0, c.width, c.height)
        .data.every((v) => v === 0),
    );
    assert.ok(blank, `${topic}: the canvas is empty`);
  }
  assert.equal(await page.innerHTML('#numerisch .qtab'), '');
  await page.fill('#numerisch input.b', '1');
  assert.match(await kap7.text(page, 'numerisch'), /^exakt ≈ 0,45969769 /);
  assert.match(await page.textContent('#numerisch .qtab'), /^N124816Fehler Trapez/);
  await context.close();
});
