// The chapter 2 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap2.mjs), among them turning each space under a finger, then start texts
// of the readouts, the solve message through a resize, and the typed vectors of the widgets in
// space.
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

test('Kreuzprodukt reads typed vectors and swaps them on the page', async () => {
  const { context, page } = await kap2.open();
  await kap2.shown(page, 'kreuzprodukt');
  await page.fill('#kreuzprodukt input[aria-label="y1"]', '4');
  await page.fill('#kreuzprodukt input[aria-label="y2"]', '0');
  assert.match(
    await kap2.text(page, 'kreuzprodukt'),
    /x × y = 0: x und y sind parallel \(oder einer ist 0\)$/,
  );
  await page.fill('#kreuzprodukt input[aria-label="y2"]', '2');
  await page.click('#kreuzprodukt button.swap');
  assert.equal(await page.inputValue('#kreuzprodukt input[aria-label="x1"]'), '4');
  assert.match(await kap2.text(page, 'kreuzprodukt'), /^x × y = .* = 00−4Fläche/);
  await page.check('#kreuzprodukt input.spat');
  assert.match(
    await kap2.text(page, 'kreuzprodukt'),
    /Volumen V = \|−8\| = 8 x, y, z linear unabhängig$/,
  );
  await context.close();
});

test('Geraden decides each preset and a typed change on the page', async () => {
  const { context, page } = await kap2.open();
  await kap2.shown(page, 'geraden');
  assert.match(await kap2.text(page, 'geraden'), /Schnittpunkt S = \(2; 2; 0\)$/);
  await page.click('#geraden button[data-v="skew"]');
  assert.match(await kap2.text(page, 'geraden'), /windschief kürzester Abstand d = 2$/);
  await page.fill('#geraden input[aria-label="p₂ Komponente 3"]', '0');
  assert.match(await kap2.text(page, 'geraden'), /Schnittpunkt S = \(0; 0; 0\)$/);
  await page.click('#geraden button[data-v="eq"]');
  assert.match(await kap2.text(page, 'geraden'), /Die Geraden sind gleich$/);
  await context.close();
});

test('Ebenen reads a typed plane on the page', async () => {
  const { context, page } = await kap2.open();
  await kap2.shown(page, 'ebenen');
  assert.match(await kap2.text(page, 'ebenen'), /Koordinatenform: 3x₁ − 2x₂ \+ x₃ = 7/);
  for (const [i, v] of ['2', '2', '-2'].entries())
    await page.fill(`#ebenen input[aria-label="r₂ Komponente ${i + 1}"]`, v);
  assert.match(
    await kap2.text(page, 'ebenen'),
    /r₁ und r₂ sind parallel: Sie spannen keine Ebene auf\.$/,
  );
  await context.close();
});
