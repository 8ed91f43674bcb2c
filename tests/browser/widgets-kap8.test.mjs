// The chapter 8 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap8.mjs), among them turning each space under a finger, then the
// singular start of Newton's method, a turned surface, the stationary points of a preset, and
// what the sliders, presets and handles of the widgets of section 8.8 do to their readouts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap8.mjs';
import { checkChapterWidgets } from './widget-page.mjs';

const kap8 = checkChapterWidgets('kap8', rows);
const row = (topic) => rows.find((r) => r.topic === topic);

test('Newton2D from the singular start (1; −1) stops with its German message', async () => {
  const { context, page, errors } = await kap8.open();
  await kap8.shown(page, 'newton2d');
  await kap8.change(page, { ...row('newton2d'), drag: { from: [2.5, 0.5], to: [1, -1] } });
  assert.equal(
    await kap8.readout(page, 'newton2d'),
    '<p><span class="pill bad">Jacobi-Matrix singulär: Abbruch.</span></p>',
  );
  assert.equal(await page.locator('#newton2d .ntab tr').count(), 2);
  assert.deepEqual(errors, []);
  await context.close();
});

test('Tangentialebene turns by dragging without changing its results; Extrema2D finds its points', async () => {
  const { context, page } = await kap8.open();
  await kap8.shown(page, 'tangentialebene');
  const before = await kap8.readout(page, 'tangentialebene');
  const picture = () => page.locator('#tangentialebene canvas').evaluate((c) => c.toDataURL());
  const shown = await picture();
  await kap8.change(page, { topic: 'tangentialebene', space: true, drag: { to: [80, 30] } });
  assert.notEqual(await picture(), shown);
  assert.equal(await kap8.readout(page, 'tangentialebene'), before);
  await kap8.shown(page, 'extrema2d');
  await page.selectOption('#extrema2d select.pre', '2');
  const kinds = await page.locator('#extrema2d td.hl').allTextContents();
  assert.deepEqual(kinds.sort(), ['Minimum', 'Sattel']);
  await context.close();
});

test('Normalbereich: an example, the strip, a typed formula and an empty interval', async () => {
  const { context, page } = await kap8.open();
  await kap8.shown(page, 'doppelintegral');
  assert.match(await kap8.text(page, 'doppelintegral'), /≈ 9,6366exakt: 2\/π \+ 9 ≈ 9,6366$/);
  await page.selectOption('#doppelintegral select.pre', '4');
  await page.fill('#doppelintegral input[type=range]', '0.5');
  assert.match(
    await kap8.text(page, 'doppelintegral'),
    /inneres Integral bei x = 1: .* = 1,5∬ f dA = ∫ \(∫ f dy\) dx ≈ 4exakt: 4$/,
  );
  await page.fill('#doppelintegral input.f', 'x y');
  assert.match(await kap8.text(page, 'doppelintegral'), /≈ 2$/);
  await page.fill('#doppelintegral input.b', '-1');
  assert.equal(await kap8.text(page, 'doppelintegral'), 'Bitte a < b wählen.');
  await context.close();
});

test('Koordinaten: the start point, the element at ψ = 175°, and cylindrical coordinates', async () => {
  const { context, page } = await kap8.open();
  await kap8.shown(page, 'koordinaten');
  assert.match(await kap8.text(page, 'koordinaten'), /^Punkt \(x; y; z\) = \(1,194; 1,002; 0,9\)/);
  assert.match(await kap8.text(page, 'koordinaten'), /≈ 0,1203 \u00a0 \(exakt 0,1568\)/);
  await page.fill('#koordinaten input.s', '175');
  assert.equal(await page.textContent('#koordinaten .sv'), '175°');
  assert.match(await kap8.text(page, 'koordinaten'), /≈ 0,0121 \u00a0 \(exakt 0,0433\)/);
  await page.click('#koordinaten button[data-v="zyl"]');
  assert.equal(await page.textContent('#koordinaten .slbl'), 'z');
  assert.equal(await page.inputValue('#koordinaten input.s'), '0.5');
  assert.match(await kap8.text(page, 'koordinaten'), /dz = 0,35: r · d³ ≈ 0,0772/);
  await context.close();
});

test('Kurvenintegral: the segment and the arc give 3 in (y², 2xy); the vortex winds 2π', async () => {
  const { context, page } = await kap8.open();
  await kap8.shown(page, 'kurvenintegral');
  for (const path of ['line', 'arc']) {
    await page.click(`#kurvenintegral button[data-v="${path}"]`);
    assert.match(await kap8.text(page, 'kurvenintegral'), /^∫ f · ds = 3Potential φ = x y²/);
  }
  await page.selectOption('#kurvenintegral select', '3');
  await page.click('#kurvenintegral button[data-v="circle"]');
  assert.match(await kap8.text(page, 'kurvenintegral'), /^∫ f · ds = 6,2832/);
  await kap8.change(page, {
    ...row('kurvenintegral'),
    first: [],
    drag: { from: [0, 0], to: [2, 0] },
  });
  assert.match(
    await kap8.text(page, 'kurvenintegral'),
    /Der Kreis umläuft den Ursprung nicht: 0\.$/,
  );
  await context.close();
});

test('GreenGauss: both sides of Green on the square, the circle moved, the radius row', async () => {
  const { context, page } = await kap8.open();
  await kap8.shown(page, 'greengauss');
  assert.match(await kap8.text(page, 'greengauss'), /^Green: ∮ f · ds = 2 .* ∬ rot f dA = 2Gauß/);
  assert.equal(await page.isVisible('#greengauss .rrow'), false);
  await page.selectOption('#greengauss select', '2');
  await kap8.change(page, row('greengauss'));
  assert.equal(await page.isVisible('#greengauss .rrow'), true);
  assert.match(await kap8.text(page, 'greengauss'), /^Green: ∮ f · ds = 4,0212 .* = 4,0212Gauß/);
  await context.close();
});

test('Halbkugel: Gauß and Stokes with both sides of each theorem', async () => {
  const { context, page } = await kap8.open();
  await kap8.shown(page, 'integralsaetze3d');
  assert.match(
    await kap8.text(page, 'integralsaetze3d'),
    /≈ 50,2655 .*Fluss durch die Kuppel ≈ 50,265/,
  );
  await page.click('#integralsaetze3d button[data-v="stokes"]');
  assert.match(
    await kap8.text(page, 'integralsaetze3d'),
    /über die Kuppel ≈ 62,832 .*über den Randkreis \(violett\) = 62,8319/,
  );
  await context.close();
});
