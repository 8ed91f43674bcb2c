// The formula sheet in real Chromium: the choices stored on the device, "Nichts" and one
// chapter, a broken stored value, notes shown as typed, and a printout with only the sheet.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useBuiltSite } from './built-site.mjs';
import { photographPages } from './page-shots.mjs';

const site = useBuiltSite();
const KEY = 'zahlenhain:formelsammlung:v1';

async function open(contextOptions = {}) {
  const opened = await site.newPage({ viewport: { width: 1280, height: 900 }, ...contextOptions });
  await opened.page.goto(site.url + 'formelsammlung', { waitUntil: 'networkidle' });
  return opened;
}

const count = (page) => page.locator('.tree-head .count').textContent();
const stored = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key)), KEY);

test('"Nichts", then one chapter, with the choices stored as the page goes', async () => {
  const { context, page, errors } = await open();
  assert.equal(await count(page), '63 Abschnitte');
  await page.getByRole('button', { name: 'Nichts', exact: true }).click();
  assert.equal(await count(page), '0 Abschnitte');
  await page.getByText('Nichts ausgewählt. Links Abschnitte anhaken.').waitFor();
  const off = (await stored(page)).off;
  assert.equal(Object.keys(off).length, 63);
  assert.ok(Object.values(off).every((value) => value === true));

  const kap4 = page.getByLabel('Kapitel 4 · Funktionen ein- oder ausblenden');
  await kap4.check();
  // the check box sits in the summary but does not open the chapter's entry
  assert.equal(await page.locator('details').nth(3).getAttribute('open'), null);
  assert.deepEqual(await page.locator('.paper h3.chapter').allTextContents(), [
    'Kapitel 4 · Funktionen',
  ]);
  const sections = await page.locator('.paper .entry').count();
  assert.equal(await count(page), `${sections} Abschnitte`);
  assert.equal((await stored(page)).off.umkehrfunktion, false);

  await page.locator('details').nth(3).locator('summary span').click();
  await page.getByLabel('4.1 Symmetrie, Monotonie und Umkehrfunktion').uncheck();
  assert.equal(await kap4.evaluate((box) => box.indeterminate), true);
  assert.equal(await count(page), `${sections - 1} Abschnitte`);

  await page.reload({ waitUntil: 'networkidle' });
  assert.equal(await count(page), `${sections - 1} Abschnitte`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a broken stored value gives the defaults; notes show as typed, formulas typeset', async () => {
  const { context, page, errors } = await open();
  await page.evaluate((key) => {
    localStorage.setItem(key, '{"off":null,"cols":"zwei","title":7}');
    const note = {
      text: 'Erst <b>x</b>, dann \\(a<b\\)\n  eingerückt',
      updated: '2026-01-01T00:00:00.000Z',
    };
    localStorage.setItem('zahlenhain:notes:v1', JSON.stringify({ 'topic:determinante': note }));
  }, KEY);
  await page.reload({ waitUntil: 'networkidle' });
  assert.equal(await count(page), '63 Abschnitte');
  assert.deepEqual(await stored(page), {
    off: {},
    withPitfalls: false,
    withNotes: false,
    cols: 2,
    size: 'm',
    title: 'Formelsammlung Mathematische Grundlagen',
  });

  await page.getByLabel('Typische Fehler').check();
  await page.getByLabel('Eigene Notizen').check();
  const entry = page.locator('.entry', { hasText: 'Determinante' }).first();
  assert.equal(await entry.locator('.mistakes li').count(), 4);
  const note = entry.locator('.note');
  await note.locator('mjx-container').waitFor();
  assert.match(await note.textContent(), /^Erst <b>x<\/b>, dann /);
  assert.equal(await note.locator('b').count(), 0);
  assert.equal(await page.locator('.paper .note').count(), 1);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the printout holds only the sheet', async () => {
  const { context, page, errors } = await open({ colorScheme: 'dark' });
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.locator('header.appbar').isVisible(), false);
  assert.equal(await page.locator('aside.settings').isVisible(), false);
  assert.equal(await page.locator('article.paper').isVisible(), true);
  const look = await page.evaluate(() => ({
    body: getComputedStyle(document.body).backgroundColor,
    image: getComputedStyle(document.body).backgroundImage,
    shadow: getComputedStyle(document.querySelector('.paper')).boxShadow,
    columns: getComputedStyle(document.querySelector('.paper .flow')).columnCount,
  }));
  assert.deepEqual(look, {
    body: 'rgb(255, 255, 255)',
    image: 'none',
    shadow: 'none',
    columns: '2',
  });
  assert.deepEqual(errors, []);
  await context.close();
});

test('screenshots of the formula sheet', { skip: !process.env.PAGE_SHOTS }, () =>
  photographPages(site, process.env.PAGE_SHOTS, 'formelsammlung', {
    sheet: async (page) => {
      await page.locator('.paper mjx-container').first().waitFor();
    },
  }),
);
