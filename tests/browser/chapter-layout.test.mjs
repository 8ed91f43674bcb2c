// The chapter pages as they are laid out, in real Chromium: at phone and desktop width, light
// and dark, no page scrolls sideways and wide displayed formulas scroll in their own box; on a
// phone no line starts with the punctuation written after a formula; the tool rows draw their
// own icons and keep their texts as accessible names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useBuiltSite } from './built-site.mjs';

const CHAPTERS = ['kap1', 'kap2', 'kap3', 'kap4', 'kap5', 'kap6', 'kap7', 'kap8'];

const site = useBuiltSite();

/** Opens the first chapter; `visit` runs on each chapter once its formulas are typeset. */
async function eachChapter(contextOptions, visit) {
  const { context, page, errors } = await site.newPage(contextOptions);
  await page.goto(site.url + 'visualisierungen/kap1');
  // Topics out of view are not laid out; these checks measure every one of them.
  await page.addStyleTag({ content: '.viz .topic { content-visibility: visible !important; }' });
  for (const [i, id] of CHAPTERS.entries()) {
    if (i > 0) await page.click(`nav.chap a.k >> nth=${i}`);
    await page.waitForSelector(`section.chapter#${id}`);
    await page.waitForFunction(() => {
      const viz = document.querySelector('.viz');
      return viz?.querySelector('mjx-container') && !/\\\(|\\\[/.test(viz.textContent);
    });
    await visit(page, id);
  }
  assert.deepEqual(errors, []);
  await context.close();
}

/** What sticks out of the page's width, and displayed formulas that are cut instead of scrolling. */
function overflow() {
  const width = document.documentElement.clientWidth;
  const cut = [...document.querySelectorAll('.viz mjx-container[display="true"]')]
    .filter((box) => box.scrollWidth > box.clientWidth + 1)
    .filter((box) => getComputedStyle(box).overflowX !== 'auto')
    .map((box) => box.closest('article')?.id);
  return { pageWidth: document.documentElement.scrollWidth, width, cut };
}

/** Punctuation right after an inline formula that was pushed to the start of the next line. */
function strandedPunctuation() {
  const stranded = [];
  for (const formula of document.querySelectorAll('.viz mjx-container:not([display="true"])')) {
    const text = formula.nextSibling;
    if (!(text instanceof Text) || !/^[.,:;!?)]/.test(text.data)) continue;
    const mark = document.createRange();
    mark.setStart(text, 0);
    mark.setEnd(text, 1);
    if (mark.getBoundingClientRect().top >= formula.getBoundingClientRect().bottom - 2) {
      stranded.push(`${formula.closest('article')?.id ?? 'lead'}: "${text.data.slice(0, 12)}"`);
    }
  }
  return stranded;
}

for (const [width, colorScheme] of [
  [390, 'light'],
  [390, 'dark'],
  [1280, 'light'],
  [1280, 'dark'],
]) {
  test(`at ${width} px in ${colorScheme}, no chapter page scrolls sideways`, async () => {
    await eachChapter({ viewport: { width, height: 860 }, colorScheme }, async (page, id) => {
      const found = await page.evaluate(overflow);
      assert.ok(found.pageWidth <= found.width, `${id} is ${found.pageWidth} px wide`);
      assert.deepEqual(found.cut, [], `${id}: displayed formulas that do not scroll`);
      if (width < 640) assert.deepEqual(await page.evaluate(strandedPunctuation), [], id);
    });
  });
}

test('a displayed formula wider than a phone scrolls inside its own box', async () => {
  const { context, page } = await site.newPage({ viewport: { width: 390, height: 860 } });
  await page.goto(site.url + 'visualisierungen/kap4#newtoninterpolation');
  const box = page.locator('#newtoninterpolation mjx-container[display="true"]').first();
  await box.waitFor();
  const { scrollWidth, clientWidth } = await box.evaluate((b) => ({
    scrollWidth: b.scrollWidth,
    clientWidth: b.clientWidth,
  }));
  assert.ok(scrollWidth > clientWidth, 'the formula is wider than the column');
  await box.evaluate((b) => (b.scrollLeft = b.scrollWidth));
  assert.ok((await box.evaluate((b) => b.scrollLeft)) > 0, 'and it scrolls');
  await context.close();
});

test('tool rows and the gear draw their own icons and keep their texts as names', async () => {
  const { context, page, errors } = await site.newPage({ viewport: { width: 1280, height: 860 } });
  await page.goto(site.url + 'visualisierungen/kap1', { waitUntil: 'networkidle' });
  const topic = page.locator('article#mengen');
  for (const name of ['📝 Notiz', '↺ Zurücksetzen', /^✎ Übungen \d+\/\d+$/]) {
    const button = topic.getByRole('button', { name, exact: true });
    assert.equal(await button.count(), 1, String(name));
    const icon = await button.locator('svg.icon').boundingBox();
    assert.ok(icon.width >= 12 && icon.height >= 12, `${name}: icon of ${icon.width} px`);
  }
  const gear = page.getByRole('link', { name: 'Einstellungen', exact: true });
  assert.equal(await gear.getAttribute('title'), 'Einstellungen');
  assert.ok((await gear.locator('svg.icon').boundingBox()).width >= 14);
  assert.deepEqual(errors, []);
  await context.close();
});
