// The chapter 6 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap6.mjs), then typed formulas through the formula binding, and handles
// dragged where the function has no value.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap6.mjs';
import { checkChapterWidgets } from './widget-page.mjs';

const kap6 = checkChapterWidgets('kap6', rows);

test('AbleitungsGraph: a typed formula, the point dragged to x = 2, a typo keeps the graph', async () => {
  const { context, page } = await kap6.open();
  await kap6.shown(page, 'ableitungsfunktion');
  await page.fill('#ableitungsfunktion .fn input', 'x^2 sin(x)');
  const row = rows.find((r) => r.topic === 'ableitungsfunktion');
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

/** Drags on the topic's plane between world points, with the row's span and centre. */
const dragOn = (page, topic, from, to) =>
  kap6.change(page, { ...rows.find((r) => r.topic === topic), drag: { from, to } });

test('Sekante: abs(x) with the point at 0 is not differentiable; h near 0 drops the secant', async () => {
  const { context, page, errors } = await kap6.open();
  await kap6.shown(page, 'ableitung');
  await page.selectOption('#ableitung select.pre', 'abs(x)');
  await dragOn(page, 'ableitung', [1, 1], [0, 0]);
  assert.match(
    await kap6.text(page, 'ableitung'),
    /nicht differenzierbar in x₀ = 0 Steigung von links −1, von rechts 1$/,
  );
  await page.fill('#ableitung input.h', '0');
  assert.doesNotMatch(await kap6.text(page, 'ableitung'), /Sekante/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('Mittelwertsatz: a handle left of the domain waits on the axis, and is dragged back', async () => {
  const { context, page } = await kap6.open();
  await kap6.shown(page, 'mittelwertsatz');
  await page.selectOption('#mittelwertsatz select.pre', 'sqrt(x + 3)');
  await dragOn(page, 'mittelwertsatz', [-1.8, Math.sqrt(1.2)], [-3.5, 0]);
  assert.equal(
    await kap6.text(page, 'mittelwertsatz'),
    'a und b müssen verschieden und im Definitionsbereich sein.',
  );
  await dragOn(page, 'mittelwertsatz', [-3.5, 0], [-1, 0]);
  assert.match(await kap6.text(page, 'mittelwertsatz'), /^Sekantensteigung .* = 0,2887f′\(ξ\)/);
  await context.close();
});

test('Newton: the start value dragged onto g′ = 0 stops; a preset, then more steps', async () => {
  const { context, page } = await kap6.open();
  await kap6.shown(page, 'newton');
  await dragOn(page, 'newton', [3, 0], [0, 0]);
  assert.equal(
    await kap6.text(page, 'newton'),
    'Abbruch: Die Ableitung ist (fast) 0, die Tangente schneidet die x-Achse nicht.',
  );
  assert.equal(await page.locator('#newton .ntab tr').count(), 2);
  await page.selectOption('#newton select.pre', { label: 'cos x − x' });
  await page.fill('#newton input.k', '6');
  assert.match(await kap6.text(page, 'newton'), /^Nullstelle gefunden: x ≈ 0,7390851332/);
  await context.close();
});

test('Kurvendiskussion and Taylor: a preset, a typo that keeps the result, a degree', async () => {
  const { context, page } = await kap6.open();
  await kap6.shown(page, 'extremwerte');
  await page.selectOption('#extremwerte select.pre', 'x^3');
  const saddle = await kap6.text(page, 'extremwerte');
  assert.match(saddle, /^Sattelpunkt \(kein Extremum\) bei x = 0/);
  await page.fill('#extremwerte input.fx', 'x^3 *');
  assert.equal(await page.textContent('#extremwerte .ferr'), 'Formel endet unerwartet');
  assert.equal(await kap6.text(page, 'extremwerte'), saddle);
  await kap6.shown(page, 'taylor');
  await page.selectOption('#taylor select', { label: 'sin x' });
  await page.fill('#taylor input.n', '5');
  assert.match(await kap6.text(page, 'taylor'), /^T₅\(x\) = x − 0,1667x³ \+ 0,0083x⁵/);
  await context.close();
});
