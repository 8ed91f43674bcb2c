// The chapter 2 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap2.mjs), among them turning each space under a finger, then start texts
// of the readouts, the solve message through a resize, the typed vectors of the widgets in
// space, labels at the canvas edge, and zero vectors.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap2.mjs';
import { canvasTexts, checkChapterWidgets, textsAtTheEdge, VIEWPORTS } from './widget-page.mjs';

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

/** Drags on the topic's canvas between world points of its plane (as its table row maps them). */
const dragOn = (page, topic, from, to) =>
  kap2.change(page, { ...rows.find((r) => r.topic === topic), drag: { from, to } });

test('labels at the canvas edge stand inside it and stay readable, at desktop and phone width', async () => {
  for (const viewport of Object.values(VIEWPORTS)) {
    const { context, page } = await kap2.open('light', viewport);
    const where = `at ${viewport.width} px`;
    const named = async (topic, ...names) => {
      const canvases = await canvasTexts(page, topic);
      assert.deepEqual(textsAtTheEdge(canvases), [], `${topic} ${where}`);
      const texts = canvases[0].texts;
      for (const name of names)
        assert.ok(
          texts.some((t) => t.text === name),
          `${topic}: ${name}`,
        );
      return texts;
    };

    // z₁ⁿ with n = 8 lies far outside the view: its arrow is named where it leaves the canvas
    await kap2.shown(page, 'komplex');
    await page.click('#komplex button[data-v="pow"]');
    await page.locator('#komplex .nrow input').evaluate((el) => {
      el.value = '8';
      el.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await named('komplex', 'z₁⁸');

    // x dragged into the top right corner, with λx beyond it
    await kap2.shown(page, 'vektoren');
    await page.click('#vektoren button[data-v="scale"]');
    await dragOn(page, 'vektoren', [3, 1], [30, 30]);
    const names = (await named('vektoren', 'x', 'λx')).filter((t) => /^λ?x$/.test(t.text));
    const [a, b] = names;
    assert.ok(
      a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top,
      `x and λx apart ${where}`,
    );

    // Gram–Schmidt step 4: the given vectors fade, their names stay in the readable grey
    await kap2.shown(page, 'gramschmidt');
    await page.click('#gramschmidt button[data-v="4"]');
    const muted = await page.evaluate(() =>
      getComputedStyle(document.documentElement).getPropertyValue('--muted').trim(),
    );
    const colourOf = (texts, name) => texts.find((t) => t.text === name)?.color;
    const step4 = await named('gramschmidt', 'e₁', 'e₂', 'x₁', 'x₂');
    const hex = await page.evaluate((c) => {
      const ctx = document.createElement('canvas').getContext('2d');
      ctx.fillStyle = c;
      return ctx.fillStyle;
    }, muted);
    assert.deepEqual([colourOf(step4, 'x₁'), colourOf(step4, 'x₂')], [hex, hex]);

    // the projection's name a_b: an "a" with a smaller "b" set low beside it
    await kap2.shown(page, 'skalarprodukt');
    const scalar = await named('skalarprodukt', 'a', 'b');
    assert.ok(!scalar.some((t) => t.text === 'a_b'));
    const size = (t) => Number(/(\d+(?:\.\d+)?)px/.exec(t.font)[1]);
    const subscripted = scalar.filter((t, i) => {
      const next = scalar[i + 1];
      return (
        t.text === 'a' &&
        next?.text === 'b' &&
        size(next) < size(t) &&
        next.bottom > t.bottom &&
        Math.abs(next.left - t.right) < 3
      );
    });
    assert.equal(subscripted.length, 1, 'a_b drawn with a subscript');
    await context.close();
  }
});

test('Span with u = v = 0 and Skalarprodukt with a zero vector say what they span and that no angle exists', async () => {
  const { context, page } = await kap2.open();
  await kap2.shown(page, 'span');
  await dragOn(page, 'span', [2, 0.5], [0, 0]);
  await dragOn(page, 'span', [0.5, 1.5], [0, 0]);
  const span = await kap2.text(page, 'span');
  assert.match(span, /span\{u, v\} = \{0\} ist nur der Ursprung/);
  assert.doesNotMatch(span, /Gerade/);
  await kap2.shown(page, 'skalarprodukt');
  await dragOn(page, 'skalarprodukt', [3, 2], [0, 0]);
  assert.match(
    await kap2.text(page, 'skalarprodukt'),
    /Winkel φ nicht definiert a ist der Nullvektor und hat keine Richtung\./,
  );
  await context.close();
});
