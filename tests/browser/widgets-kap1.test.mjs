// The chapter 1 widgets on the built chapter page in real Chromium: the shared checks of their
// table (widget-tables/kap1.mjs), then the readouts the drags lead to, labels at the canvas
// ends, and the fields of Intervalle.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import rows from './widget-tables/kap1.mjs';
import { canvasTexts, checkChapterWidgets, textsAtTheEdge, VIEWPORTS } from './widget-page.mjs';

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

/** The row of `topic` with another drag. */
const dragOf = (topic, from, to) => ({
  ...rows.find((r) => r.topic === topic),
  drag: { from, to },
});

test('labels that ran off the canvas at its ends stand inside it, at desktop and phone width', async () => {
  for (const viewport of Object.values(VIEWPORTS)) {
    const { context, page } = await kap1.open('light', viewport);
    await kap1.shown(page, 'abstand');
    await kap1.change(page, dragOf('abstand', 3, 5));
    await kap1.change(page, dragOf('abstand', -1.5, -5));
    const abstand = await canvasTexts(page, 'abstand');
    assert.deepEqual(textsAtTheEdge(abstand), [], `Abstand at ${viewport.width} px`);
    assert.ok(abstand[0].texts.some((t) => t.text === '|x| + |y|'));

    await kap1.shown(page, 'schranken');
    await kap1.change(page, dragOf('schranken', 1.6, -1.5));
    const schranken = await canvasTexts(page, 'schranken');
    assert.deepEqual(textsAtTheEdge(schranken), [], `Schranken at ${viewport.width} px`);
    assert.ok(schranken[0].texts.some((t) => t.text === 's = −1,5'));
    await context.close();
  }
});

test('Summen: Π 2^k from 0 to 12 labels its bars with two significant digits or more, none touching', async () => {
  for (const viewport of Object.values(VIEWPORTS)) {
    const { context, page } = await kap1.open('light', viewport);
    await kap1.shown(page, 'summen');
    await page.click('#summen button[data-v="prod"]');
    await page.fill('#summen input.m', '0');
    await page.fill('#summen input.n', '12');
    const [{ texts }] = await canvasTexts(page, 'summen');
    const where = `at ${viewport.width} px`;
    assert.deepEqual(
      texts.filter((t) => /^\d·10/.test(t.text)).map((t) => t.text),
      [],
      `no one-digit powers of ten ${where}`,
    );
    // every one of the 13 partial results stands over its bar on a desktop
    const [{ h }] = await canvasTexts(page, 'summen');
    const overBars = texts.filter((t) => t.bottom < h - 40);
    if (viewport === VIEWPORTS.desktop) assert.equal(overBars.length, 13, where);
    for (const [i, a] of texts.entries())
      for (const b of texts.slice(i + 1))
        assert.ok(
          a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top,
          `"${a.text}" and "${b.text}" touch ${where}`,
        );
    await context.close();
  }
});

test('Intervalle on the page: too large and empty ends are refused in German, a = −∞ disables its controls', async () => {
  const { context, page } = await kap1.open();
  await kap1.shown(page, 'intervalle');
  for (const [typed, message] of [
    ['1e308', 'b = 1e308 liegt nicht zwischen −1000000 und 1000000. Es gilt weiter b = 3.'],
    ['1e400', 'Im Feld b steht keine Zahl zwischen −1000000 und 1000000. Es gilt weiter b = 3.'],
    ['', 'Das Feld b ist leer. Es gilt weiter b = 3.'],
  ]) {
    await page.fill('#intervalle input.b', typed);
    assert.equal(await page.textContent('#intervalle p.ferr'), message);
    assert.match(await kap1.text(page, 'intervalle'), /^\[−2, 3\) = /);
  }
  await page.check('#intervalle input.ainf');
  for (const control of ['input.a', '.seg.left button[data-v="c"]', '.seg.left button[data-v="o"]'])
    assert.ok(await page.isDisabled(`#intervalle ${control}`), `${control} is disabled`);
  assert.ok(await page.isEnabled('#intervalle input.b'));
  // and the bracket chosen before does not look chosen: −∞ has none
  assert.equal(
    await page.$eval('#intervalle .seg.left button.on', (b) => getComputedStyle(b).backgroundColor),
    'rgba(0, 0, 0, 0)',
  );
  await context.close();
});
