// The chapter 6 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap6.mjs), then a typed formula through the formula binding.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap6.mjs';
import { checkChapterWidgets } from './widget-page.mjs';

const kap6 = checkChapterWidgets('kap6', rows);

test('AbleitungsGraph: a typed formula, the point dragged to x = 2, a typo keeps the graph', async () => {
  const { context, page } = await kap6.open();
  await kap6.shown(page, 'ableitungsfunktion');
  await page.fill('#ableitungsfunktion .fn input', 'x^2 sin(x)');
  const [row] = rows;
  const y0 = 0.25 * Math.sin(0.5);
  await kap6.change(page, { ...row, drag: { from: [0.5, y0], to: [2, 0] } });
  assert.match(
    await kap6.text(page, 'ableitungsfunktion'),
    /^x = 2: f\(x\) = 3,6372, .* f′\(x\) ≈ 1,9726f′ > 0: f steigt hier$/,
  );
  await page.fill('#ableitungsfunktion .fn input', 'x^2 sin(x');
  assert.equal(await page.textContent('#ableitungsfunktion .ferr'), 'Schließende Klammer fehlt');
  assert.equal(await page.getAttribute('#ableitungsfunktion .fn input', 'aria-invalid'), 'true');
  assert.match(await kap6.text(page, 'ableitungsfunktion'), /1,9726/);
  await page.selectOption('#ableitungsfunktion select.pre', 'ln(x)');
  assert.equal(await page.textContent('#ableitungsfunktion .ferr'), '');
  assert.match(
    await kap6.text(page, 'ableitungsfunktion'),
    /^x = 2: f\(x\) = 0,6931, .* ≈ 0,5f′ > 0/,
  );
  await context.close();
});
