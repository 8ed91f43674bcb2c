// The chapter overview and the chapter pages in real Chromium, served from a sub-folder:
// chapter list, unknown chapter, topic fragments, pager, widget frames and reset, and formulas
// that arrive typeset without MathJax. What TeX may not do: course-typeset.test.mjs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useBuiltSite } from './built-site.mjs';

const CHAPTERS = ['kap1', 'kap2', 'kap3', 'kap4', 'kap5', 'kap6', 'kap7', 'kap8'];

const site = useBuiltSite();

async function open(path) {
  const { context, page, errors } = await site.newPage({ viewport: { width: 1280, height: 900 } });
  await page.goto(site.url + path);
  return { context, page, errors };
}

/** Waits until the page has hydrated: hydration gives the tool buttons their event handlers. */
async function hydrated(page) {
  await page.waitForFunction(() => {
    const tool = document.querySelector('.topic-tools button.tool');
    return tool && Object.getOwnPropertySymbols(tool).some((key) => key.description === 'events');
  });
}

test('the overview lists the eight chapters in course order and links to them', async () => {
  const { context, page, errors } = await open('visualisierungen');
  const cards = page.locator('a.chapter-card');
  assert.equal(await cards.count(), 8);
  assert.match(await cards.first().locator('h2').textContent(), /^Kapitel 1 · Grundlagen$/);
  assert.match(await cards.nth(7).locator('h2').textContent(), /^Kapitel 8 · /);
  assert.equal(await cards.nth(2).locator('p.small').count(), 0, 'kap3 has no subtitle line');
  await cards.nth(1).click();
  await page.waitForURL(/visualisierungen\/kap2$/);
  assert.equal(await page.title(), 'Kapitel 2 · Vektoralgebra · Zahlenhain');
  assert.deepEqual(errors, []);
  await context.close();
});

test('an unknown chapter shows the 404 text inside the layout', async () => {
  const { context, page } = await open('visualisierungen/kap1');
  await hydrated(page);
  // A stale link such as one kept in a note: the router handles it inside the page.
  await page.evaluate(() => {
    const link = Object.assign(document.createElement('a'), { href: 'kap9', textContent: 'alt' });
    document.querySelector('.viz .lead').append(link);
  });
  await page.click('.viz .lead a[href="kap9"]');
  await page.waitForSelector('h1:text-is("404")');
  assert.equal(await page.locator('main p').textContent(), 'Dieses Kapitel gibt es nicht.');
  assert.equal(await page.locator('header.appbar').count(), 1);
  await context.close();
});

test('a topic fragment ends with its heading below the chapter navigation once mounted', async () => {
  const { context, page } = await open('visualisierungen/kap3#ausgleich');
  await page.waitForFunction(() => {
    const nav = document.querySelector('nav.chap').getBoundingClientRect();
    const heading = document.querySelector('#ausgleich h3').getBoundingClientRect();
    return heading.top >= nav.bottom && heading.bottom <= innerHeight / 2;
  });
  await context.close();
});

test('the pager has an empty start on the first chapter and no end on the last', async () => {
  const { context, page } = await open('visualisierungen/kap1');
  const parts = () =>
    page.$$eval('footer.pager > *', (nodes) => nodes.map((n) => [n.tagName, n.textContent]));
  assert.deepEqual(await parts(), [
    ['SPAN', ''],
    ['A', 'Kapitel 2 · Vektoralgebra →'],
  ]);
  await page.click('nav.chap a.k:text-is("8 Mehrere Variablen")');
  await page.waitForURL(/kap8$/);
  await page.waitForSelector('section.chapter#kap8');
  assert.deepEqual(await parts(), [['A', '← Kapitel 7 · Integralrechnung']]);
  assert.equal(await page.locator('nav.chap a.k.cur').textContent(), '8 Mehrere Variablen');
  await context.close();
});

test('the topic without a widget has one narrow column and no reset button', async () => {
  const { context, page } = await open('visualisierungen/kap8#ausgleich2');
  const topic = page.locator('article#ausgleich2');
  assert.equal(await topic.locator('.widget').count(), 0);
  assert.equal(await topic.locator('.reset-btn').count(), 0);
  const body = topic.locator('.topic-body');
  assert.match(await body.getAttribute('class'), /\bsolo\b/);
  assert.ok((await body.boundingBox()).width <= 760);
  await context.close();
});

test('the reset button remounts exactly the widget of its topic', async (t) => {
  const { context, page, errors } = await open('visualisierungen/kap2');
  await hydrated(page);
  const reset = page.locator('.topic .reset-btn').nth(1);
  if ((await reset.count()) === 0) {
    t.skip('fewer than two widgets of chapter 2 are registered yet');
    await context.close();
    return;
  }
  const topicId = await reset.evaluate((button) => button.closest('article.topic').id);
  await page.evaluate(() => {
    document.querySelectorAll('.topic .widget').forEach((w, i) => (w.dataset.before = String(i)));
  });
  await reset.click();
  const after = await page.$$eval('.topic', (articles) =>
    articles.map((a) => [
      a.id,
      [...a.querySelectorAll('.widget')].map((w) => w.dataset.before ?? 'new'),
    ]),
  );
  for (const [id, widgets] of after) {
    if (id === topicId) assert.deepEqual(widgets, ['new'], id);
    else assert.ok(!widgets.includes('new'), id);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('chapter pages show their formulas typeset without ever loading MathJax', async () => {
  const { context, page, errors } = await site.newPage({ viewport: { width: 1280, height: 900 } });
  const mathJaxRequests = [];
  await page.route('**/vendor/mathjax/**', (route) => {
    mathJaxRequests.push(route.request().url());
    return route.abort();
  });
  await page.goto(`${site.url}visualisierungen/kap1`);
  const explain = page.locator('article#mengen .explain');
  assert.ok((await explain.locator('mjx-container').count()) > 0);
  assert.doesNotMatch(await page.locator('.viz').textContent(), /\\\(|\\\[/);
  const note = page.locator('article#mengen button[title="Eigene Notiz"]');
  await note.click();
  assert.equal(await note.getAttribute('aria-expanded'), 'true');
  await page.click('nav.chap a.k:text-is("2 Vektoren")');
  await page.waitForSelector('section.chapter#kap2 mjx-container');
  assert.doesNotMatch(await page.locator('.viz').textContent(), /\\\(|\\\[/);
  assert.deepEqual(mathJaxRequests, []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('no text of any chapter page shows a MathJax error', async () => {
  const { context, page } = await open('visualisierungen/kap1');
  for (const id of CHAPTERS) {
    if (id !== 'kap1') {
      await page.click(`nav.chap a.k >> nth=${CHAPTERS.indexOf(id)}`);
      await page.waitForSelector(`section.chapter#${id}`);
    }
    await page.waitForFunction(() => !/\\\(|\\\[/.test(document.querySelector('.viz').textContent));
    const failures = await page.$$eval(
      '.viz mjx-merror, .viz [data-mjx-error], .viz g[data-mml-node="mtext"][fill="red"]',
      (nodes) =>
        nodes.map(
          (n) =>
            n.closest('mjx-container')?.querySelector('mjx-assistive-mml')?.textContent ??
            n.textContent,
        ),
    );
    assert.deepEqual(failures, [], id);
  }
  await context.close();
});
