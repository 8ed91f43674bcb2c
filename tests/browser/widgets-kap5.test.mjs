// The chapter 5 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap5.mjs), then the presets and buttons a student uses there.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap5.mjs';
import { checkChapterWidgets } from './widget-page.mjs';

const kap5 = checkChapterWidgets('kap5', rows);

test('presets and buttons on the page: a sequence without limit, a case, three halvings', async () => {
  const { context, page, errors } = await kap5.open();
  await kap5.shown(page, 'folgen');
  await page.selectOption('#folgen select', { label: '(−1)ⁿ' });
  assert.match(
    await kap5.text(page, 'folgen'),
    /^kein Grenzwert divergent, Häufungswerte −1 und 1/,
  );
  await kap5.shown(page, 'funktionsgrenzwert');
  await page.selectOption('#funktionsgrenzwert select', { label: 'sgn(x), x₀ = 0' });
  assert.match(await kap5.text(page, 'funktionsgrenzwert'), /von rechts: f\(x₄\) = 1 → 1/);
  await kap5.shown(page, 'stetigkeit');
  await page.selectOption('#stetigkeit select.pre', { label: 'cos x − x' });
  for (let i = 0; i < 3; i++) await page.click('#stetigkeit button.next');
  assert.match(
    await kap5.text(page, 'stetigkeit'),
    /Nach 3 Schritten: Nullstelle in \[0,625; 0,75\]/,
  );
  assert.equal(await page.locator('#stetigkeit .btable tr').count(), 4);
  await page.fill('#stetigkeit input.fx', 'cos(x) - x)');
  assert.equal(await page.textContent('#stetigkeit .ferr'), 'Unerwartetes „)“');
  assert.deepEqual(errors, []);
  await context.close();
});
