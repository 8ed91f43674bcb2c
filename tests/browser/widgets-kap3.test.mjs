// The chapter 3 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap3.mjs), then what the student does with the grids of the matrix widgets.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap3.mjs';
import { checkChapterWidgets } from './widget-page.mjs';

const kap3 = checkChapterWidgets('kap3', rows);

test('Gauss: stepping to the end, and a field that does not read keeps the steps', async () => {
  const { context, page, errors } = await kap3.open();
  await kap3.shown(page, 'gauss');
  await page.click('#gauss button.last');
  assert.match(await kap3.text(page, 'gauss'), /genau eine Lösungx₁ = −3,\s+x₂ = 32,\s+x₃ = −12$/);
  const cells = await page.locator('#gauss .gmat').innerHTML();
  await page.fill('#gauss .ginput input[data-r="0"][data-c="0"]', '1/0');
  assert.equal(
    await page.locator('#gauss .stepbox').textContent(),
    'Zeile 1, Spalte 1: „1/0“ hat den Nenner 0. Bitte nur Zahlen oder Brüche wie 3/4 eingeben.',
  );
  assert.equal(await page.locator('#gauss .gmat').innerHTML(), cells);
  assert.equal(await page.locator('#gauss .count').textContent(), 'Schritt 7 / 7');
  // the field keeps the focus while the widget refreshes
  await page.keyboard.press('Backspace');
  await page.keyboard.type('2');
  assert.equal(
    await page.locator('#gauss .ginput input[data-r="0"][data-c="0"]').inputValue(),
    '1/2',
  );
  assert.match(await page.locator('#gauss .count').textContent(), /^Schritt 0 \/ \d+$/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('MatMul and Determinante follow the pointer; a size change rebuilds the Falk scheme', async () => {
  const { context, page, errors } = await kap3.open();
  await kap3.shown(page, 'determinante');
  await page.hover('#determinante .terms button[data-t="3"]');
  assert.deepEqual(
    await page.locator('#determinante .sar span.neg').evaluateAll((s) => s.map((e) => e.dataset.c)),
    ['0-2', '1-1', '2-0'],
  );
  await kap3.shown(page, 'matmul');
  await page.hover('#matmul .cgrid button[data-i="1"][data-j="2"]');
  assert.match(
    await kap3.text(page, 'matmul'),
    /c₂₃ = a₂₁·b₁₃ \+ a₂₂·b₂₃ \+ a₂₃·b₃₃= \(−1\)·0 \+ 1·1 \+ 0·2 = 1/,
  );
  await page.selectOption('#matmul select.n', '2');
  assert.equal(await page.locator('#matmul .cgrid button').count(), 4);
  assert.match(await kap3.text(page, 'matmul'), /B·A wäre auch definiert \(3×2 · 2×3\)/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('with reduced motion the animations show their end at once', async () => {
  const { context, page, errors } = await kap3.open();
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await kap3.shown(page, 'matmul');
  await page.click('#matmul button.auto');
  assert.equal(await page.locator('#matmul button.auto').textContent(), '▶ alle Einträge');
  assert.match(await kap3.text(page, 'matmul'), /c₁₁ = 1·1 \+ 0·\(−1\) \+ 3·7 = 22.*c₂₃ = /);
  await kap3.shown(page, 'abbildung');
  await page.locator('#abbildung input.tau').fill('0.2');
  await page.click('#abbildung button.play');
  assert.equal(await page.locator('#abbildung .tv').textContent(), '100 %');
  await kap3.shown(page, 'eigenwerte');
  await page.click('#eigenwerte button.play');
  assert.equal(await page.locator('#eigenwerte button.play').textContent(), '▶ Rundlauf');
  assert.match(await kap3.text(page, 'eigenwerte'), /Eigenvektor gefunden: Ax = 5·x, also λ = 5/);
  assert.deepEqual(errors, []);
  await context.close();
});
