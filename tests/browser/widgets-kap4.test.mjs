// The chapter 4 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap4.mjs), then what only a real page shows.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap4.mjs';
import { checkChapterWidgets } from './widget-page.mjs';

const kap4 = checkChapterWidgets('kap4', rows);

test('the arrow diagram is worked with the keyboard alone, and the focus ring shows', async () => {
  const { context, page, errors } = await kap4.open();
  await kap4.shown(page, 'abbildungen');
  await page.click('#abbildungen button[data-v="none"]');
  const focused = () => page.evaluate(() => document.activeElement?.dataset.j ?? null);
  const tab = async (n) => {
    for (let k = 0; k < n; k++) await page.keyboard.press('Tab');
  };
  // 2 → b: Enter on 2, Tab over 3, 4 and a to b, Space
  await page.focus('#abbildungen g[data-i="1"]');
  await page.keyboard.press('Enter');
  await tab(4);
  assert.equal(await focused(), '1', 'Tab walks from 2 over 3, 4 and a to b');
  const scrolled = await page.evaluate(() => scrollY);
  await page.keyboard.press(' ');
  assert.equal(await page.evaluate(() => scrollY), scrolled, 'Space does not scroll the page');
  // 4 → d: Space on 4, Tab over a, b and c to d, Enter
  await page.focus('#abbildungen g[data-i="3"]');
  await page.keyboard.press(' ');
  await tab(4);
  await page.keyboard.press('Enter');
  assert.equal(await focused(), '3', 'the focus stays on d through the rebuild');
  assert.match(await kap4.text(page, 'abbildungen'), /bijektiv: Die Umkehrabbildung existiert/);
  const ring = await page.evaluate(
    () => getComputedStyle(document.activeElement.querySelector('circle')).strokeWidth,
  );
  assert.equal(ring, '3.5px', 'the focused element shows its ring');
  assert.deepEqual(errors, []);
  await context.close();
});
