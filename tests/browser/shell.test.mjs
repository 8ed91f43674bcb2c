// The built site in real Chromium, served from a sub-folder: page titles, navigation,
// relative links, design tokens, home kickers and device storage across a reload.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useBuiltSite } from './built-site.mjs';

const CHAPTER_TITLES = [
  'Kapitel 1 · Grundlagen',
  'Kapitel 2 · Vektoralgebra',
  'Kapitel 3 · Lineare Gleichungssysteme und Matrizen',
  'Kapitel 4 · Funktionen',
  'Kapitel 5 · Grenzwerte und Stetigkeit',
  'Kapitel 6 · Differenzialrechnung',
  'Kapitel 7 · Integralrechnung',
  'Kapitel 8 · Funktionen mehrerer Variablen',
];

const PAGES = [
  ['', 'Zahlenhain'],
  ['visualisierungen', 'Visualisierungen · Zahlenhain'],
  ...CHAPTER_TITLES.map((title, i) => [`visualisierungen/kap${i + 1}`, `${title} · Zahlenhain`]),
  ['karteikarten', 'Karteikarten · Zahlenhain'],
  ['formelsammlung', 'Formelsammlung · Zahlenhain'],
  ['uebungen', 'Übungen · Zahlenhain'],
  ['profil', 'Lernstand · Zahlenhain'],
  ['einstellungen', 'Einstellungen · Zahlenhain'],
  ['datenschutz', 'Datenschutz · Zahlenhain'],
  ['verwaltung', 'Verwaltung · Zahlenhain'],
];

const site = useBuiltSite();

/** A page that has hydrated, with every script error collected. */
async function open(path, contextOptions = {}) {
  const opened = await site.newPage(contextOptions);
  // The router hydrates as soon as its modules are in, so an idle network means a live page.
  await opened.page.goto(site.url + path, { waitUntil: 'networkidle' });
  return opened;
}

test('all 17 pages boot with the layout and carry their titles', async () => {
  assert.equal(PAGES.length, 17);
  const { context, page, errors } = await site.newPage();
  for (const [path, title] of PAGES) {
    const response = await page.goto(site.url + path);
    assert.equal(response.status(), 200, path);
    assert.equal(await page.title(), title, path);
    assert.equal(await page.locator('header.appbar nav a').count(), 6, path);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('navigation marks only the exact route, and only the gear on the settings page', async () => {
  const { context, page, errors } = await open('');
  const marked = () =>
    page.$$eval('header.appbar [aria-current="page"]', (links) =>
      links.map((a) => a.textContent.trim()),
    );
  const cases = [
    ['', ['Start']],
    ['index.html', ['Start']],
    ['karteikarten', ['Karteikarten']],
    ['profil', ['Lernstand']],
    ['visualisierungen', ['Visualisierungen']],
    ['visualisierungen/kap3', []],
    ['einstellungen', ['⚙']],
    ['datenschutz', []],
  ];
  for (const [path, expected] of cases) {
    await page.goto(site.url + path, { waitUntil: 'networkidle' });
    assert.deepEqual(await marked(), expected, path);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('a chapter page opened directly resolves the same links as the start page', async () => {
  const links = async (path) => {
    const { context, page } = await open(path);
    const hrefs = await page.$$eval('header.appbar a', (as) => as.map((a) => a.href));
    return { context, page, hrefs };
  };
  const home = await links('');
  const chapter = await links('visualisierungen/kap2');
  assert.deepEqual(chapter.hrefs, home.hrefs);
  assert.ok(home.hrefs.every((href) => href.startsWith(site.url)));
  const markup = await (await fetch(site.url + 'visualisierungen/kap2')).text();
  assert.match(
    markup,
    /<a href="\.\.\/karteikarten"/,
    'the prerendered markup keeps the relative form',
  );

  // Navigating from the chapter page stays inside the document and under the folder.
  await chapter.page.evaluate(() => (window.stayedInDocument = true));
  await chapter.page.click('header.appbar nav a:has-text("Karteikarten")');
  await chapter.page.waitForURL(site.url + 'karteikarten');
  assert.equal(await chapter.page.title(), 'Karteikarten · Zahlenhain');
  assert.equal(await chapter.page.evaluate(() => window.stayedInDocument), true);
  await home.context.close();
  await chapter.context.close();
});

test('an unknown chapter shows the error page inside the layout', async () => {
  const { context, page } = await open('visualisierungen');
  await page.evaluate(() => {
    const link = document.createElement('a');
    link.href = 'visualisierungen/kap9';
    link.id = 'wrong';
    link.textContent = 'kap9';
    document.body.append(link);
  });
  await page.click('#wrong');
  await page.waitForSelector('main.error h1:has-text("404")');
  assert.equal(await page.textContent('main.error p'), 'Dieses Kapitel gibt es nicht.');
  assert.equal(await page.locator('header.appbar nav a').count(), 6);
  await context.close();
});

const tokens = (page) =>
  page.evaluate(() => {
    const style = getComputedStyle(document.documentElement);
    return {
      paper: style.getPropertyValue('--paper').trim(),
      scheme: style.colorScheme,
      ink: style.getPropertyValue('--ink').trim(),
    };
  });

test('dark tokens follow the system scheme, and data-theme overrides it both ways', async () => {
  const dark = await open('', { colorScheme: 'dark' });
  assert.deepEqual(await tokens(dark.page), { paper: '#0e151c', scheme: 'dark', ink: '#8aabff' });
  await dark.page.evaluate(() => document.documentElement.setAttribute('data-theme', 'light'));
  assert.deepEqual(await tokens(dark.page), { paper: '#f7f9f6', scheme: 'light', ink: '#1e44a6' });
  await dark.context.close();

  const light = await open('', { colorScheme: 'light' });
  assert.deepEqual(await tokens(light.page), { paper: '#f7f9f6', scheme: 'light', ink: '#1e44a6' });
  await light.page.evaluate(() => document.documentElement.setAttribute('data-theme', 'dark'));
  assert.deepEqual(await tokens(light.page), { paper: '#0e151c', scheme: 'dark', ink: '#8aabff' });
  await light.context.close();
});

test('the head carries the favicon, the text-scale meta and the 36 font faces', async () => {
  const { context, page } = await open('');
  const head = await page.evaluate(() => ({
    icon: document.querySelector('link[rel="icon"]')?.getAttribute('href') ?? '',
    textScale: document.querySelector('meta[name="text-scale"]')?.getAttribute('content'),
    faces: document.fonts.size,
    lang: document.documentElement.lang,
  }));
  assert.match(head.icon, /^data:image\/svg\+xml,/);
  assert.equal(head.textScale, 'scale');
  assert.equal(head.faces, 36);
  assert.equal(head.lang, 'de');
  await context.close();
});

test('every page preloads the faces of its first screen, each fetched once; the start page uses no other', async () => {
  const appBar = [
    'atkinson-hyperlegible-latin-400-normal',
    'bricolage-grotesque-latin-800-normal',
    'jetbrains-mono-latin-500-normal',
    'jetbrains-mono-latin-600-normal',
  ];
  const chapter = [
    ...appBar,
    'atkinson-hyperlegible-latin-700-normal',
    'jetbrains-mono-latin-700-normal',
  ].sort();
  for (const [path] of PAGES) {
    // A context of its own, so that no face comes from an earlier page's cache.
    const { context, page } = await open(path);
    const fonts = await page.evaluate(async () => {
      await document.fonts.ready;
      const face = (url) =>
        new URL(url).pathname
          .split('/')
          .pop()
          .replace(/\.[\w-]+\.woff2$/, '');
      return {
        preloaded: [...document.querySelectorAll('link[rel="preload"][as="font"]')].map((link) =>
          face(link.href),
        ),
        fetched: performance
          .getEntriesByType('resource')
          .filter((entry) => entry.name.endsWith('.woff2'))
          .map((entry) => face(entry.name)),
      };
    });
    const expected = path.startsWith('visualisierungen/') ? chapter : appBar;
    assert.deepEqual(fonts.preloaded.sort(), expected, path);
    // A preload the style sheet's request does not match (another CORS mode) is fetched twice.
    for (const face of expected) {
      assert.equal(fonts.fetched.filter((f) => f === face).length, 1, `${path}: ${face}`);
    }
    if (path === '') assert.deepEqual(fonts.fetched.sort(), appBar);
    await context.close();
  }
});

test('the home page counts topics and built-in cards in its kickers', async () => {
  const { context, page } = await open('');
  const kickers = await page.$$eval('.tiles:not(.small) .kicker', (spans) =>
    spans.map((s) => s.textContent),
  );
  assert.deepEqual(kickers, ['63 interaktive Werkzeuge', '241 Karten · 5 Fächer']);
  await context.close();
});

test('device storage survives a reload and the start does not overwrite it', async () => {
  const { context, page, errors } = await open('');
  const notes = JSON.stringify({
    'topic:span': { text: 'Erzeugnis', updated: '2026-09-04T08:15:30.123Z' },
  });
  await page.evaluate((value) => localStorage.setItem('zahlenhain:notes:v1', value), notes);
  await page.reload({ waitUntil: 'networkidle' });
  assert.equal(await page.evaluate(() => localStorage.getItem('zahlenhain:notes:v1')), notes);
  await page.goto(site.url + 'visualisierungen/kap5');
  assert.equal(await page.evaluate(() => localStorage.getItem('zahlenhain:notes:v1')), notes);
  assert.deepEqual(errors, []);
  await context.close();
});
