// The chapter 1 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap1.mjs), then the readouts the drags lead to.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap1.mjs';
import { checkChapterWidgets } from './widget-page.mjs';

const kap1 = checkChapterWidgets('kap1', rows);
const lines = rows.filter((row) => row.line);

test('the readouts after the drags, and the slider holding a dragged x to its range', async () => {
  const { context, page } = await kap1.open();
  for (const row of lines) {
    await kap1.shown(page, row.topic);
    await kap1.change(page, row);
  }
  assert.match(await kap1.text(page, 'intervalle'), /x = 3 ∉ \[−2, 3\) liegt nicht drin$/);
  assert.match(await kap1.text(page, 'rundung'), /^⌊2⌋ = 2/);
  assert.match(
    await kap1.text(page, 'abstand'),
    /Gleichheit: x und y haben dasselbe Vorzeichen \(oder eins ist 0\)$/,
  );
  assert.match(await kap1.text(page, 'schranken'), /z\. B\. 0,952 ∈ M ist größer als s/);
  const rundung = lines.find((row) => row.topic === 'rundung');
  await kap1.change(page, { ...rundung, drag: { from: 2, to: 4.9 } });
  assert.equal(await page.locator('#rundung .xv').textContent(), 'x = 4,5');
  assert.match(await kap1.text(page, 'rundung'), /^⌊4,5⌋ = 4/);
  await context.close();
});
