// The chapter 7 widgets of the geometric applications on the built chapter page in real
// Chromium (the shared checks of their rows run with the chapter's table in widgets-kap7): the
// curves with their curvature and cusps, the solids of revolution, the centroid and its
// empty interval.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chapterWidgets } from './widget-page.mjs';

const kap7 = chapterWidgets('kap7');

test('Kurven: the circle, the ellipse at its vertices, the cusp of the cardioid', async () => {
  const { context, page } = await kap7.open();
  await kap7.shown(page, 'kurven');
  assert.match(await kap7.text(page, 'kurven'), /= 0,5, Krümmungsradius 2/);
  await page.selectOption('#kurven select', '1');
  await page.fill('#kurven input[type=range]', '0.25');
  assert.match(
    await kap7.text(page, 'kurven'),
    /Punkt \(0; 1,5\).*κ = .* = 0,1667, Krümmungsradius 6/,
  );
  await page.selectOption('#kurven select', '2');
  await page.fill('#kurven input[type=range]', '0.5');
  assert.match(await kap7.text(page, 'kurven'), /ist hier nicht definiert: Der Punkt steht still/);
  await context.close();
});

test('Rotation: the cone has a third of the cylinder’s volume', async () => {
  const { context, page } = await kap7.open();
  await kap7.shown(page, 'rotation');
  assert.match(await kap7.text(page, 'rotation'), /^Volumen V = π∫ f\(x\)² dx = 6,2832/);
  await page.selectOption('#rotation select', '1');
  assert.match(await kap7.text(page, 'rotation'), /^Volumen V = π∫ f\(x\)² dx = 2,0944/);
  await context.close();
});

test('Schwerpunkt: an example, zero area, and b ≤ a without an old centroid', async () => {
  const { context, page } = await kap7.open();
  await kap7.shown(page, 'schwerpunkt');
  await page.selectOption('#schwerpunkt select.pre', '2');
  assert.match(await kap7.text(page, 'schwerpunkt'), /xₛ = .* = 0yₛ = .* = 1,6$/);
  await page.fill('#schwerpunkt input.b', '-3');
  assert.equal(await kap7.text(page, 'schwerpunkt'), 'Bitte a < b wählen.');
  await page.fill('#schwerpunkt input.fx', 'x');
  await page.fill('#schwerpunkt input.b', '2');
  assert.equal(await kap7.text(page, 'schwerpunkt'), 'Fläche 0: kein Schwerpunkt definiert.');
  await context.close();
});
