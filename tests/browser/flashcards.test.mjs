// The flashcard trainer, own cards and notes in real Chromium over the built site: a study
// round whose progress survives a reload, search hits, an own card from writing to deleting,
// and a topic note that is still there after a reload.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useBuiltSite } from './built-site.mjs';
import { loadFrontendModule } from '../../tools/frontend-module.mjs';
import { photographPages } from './page-shots.mjs';

const site = useBuiltSite();
const { builtinCards } = await loadFrontendModule('cards/flashcard-deck.ts');
const matching = (word) => builtinCards.filter((card) => card.text.includes(word)).length;

async function open(path, contextOptions = {}) {
  const opened = await site.newPage({ viewport: { width: 1280, height: 900 }, ...contextOptions });
  await opened.page.goto(site.url + path, { waitUntil: 'networkidle' });
  return opened;
}

const boxCount = (page, box) =>
  page
    .locator('.box .count')
    .nth(box - 1)
    .textContent();
const stored = (page, key) =>
  page.evaluate((storageKey) => JSON.parse(localStorage.getItem(storageKey) ?? 'null'), key);

test('a study round end to end, and its progress survives a reload', async () => {
  const { context, page, errors } = await open('karteikarten');
  await page.getByRole('button', { name: '1 Grundlagen' }).click();
  await page.getByLabel('Runde').selectOption('10');
  assert.equal(await boxCount(page, 1), '26');
  // Keys typed into the round selector choose a size; the round is studied with focus elsewhere.
  await page.locator('h1').click();

  // The first card is failed once, so it comes back within the round.
  const seen = [];
  for (let graded = 0; graded < 11; graded++) {
    seen.push(await page.locator('.front .q').textContent());
    await page.keyboard.press('Space');
    await page.locator('.card.flipped').waitFor();
    await page.keyboard.press(graded === 0 ? '1' : '2');
  }
  const done = page.locator('.block.done');
  await done.waitFor();
  assert.equal(
    await done.locator('p').first().textContent(),
    '10 Karten durch. 1-mal „Nochmal“, die Karten sind zurück in Fach 1.',
  );
  assert.equal(seen.filter((q) => q === seen[0]).length, 2);
  assert.equal(await boxCount(page, 2), '10');

  await page.reload({ waitUntil: 'networkidle' });
  await page.locator('.card').waitFor();
  assert.equal(await boxCount(page, 2), '10');
  assert.equal(await boxCount(page, 1), '231');
  const progress = await stored(page, 'zahlenhain:progress:v1');
  assert.equal(Object.keys(progress).length, 10);
  assert.ok(Object.values(progress).every((entry) => entry.box === 2));
  assert.deepEqual(errors, []);
  await context.close();
});

test('?q= opens the card list filtered, also for a second hit followed on the page', async () => {
  const { context, page, errors } = await open('karteikarten?q=Rang');
  assert.equal(
    await page.getByRole('tab', { name: 'Alle Karten' }).getAttribute('aria-selected'),
    'true',
  );
  const search = page.getByLabel('Karten durchsuchen');
  assert.equal(await search.inputValue(), 'Rang');
  assert.ok(matching('rang') >= 3);
  assert.equal(await page.locator('.panel details').count(), matching('rang'));

  await page.evaluate(() => {
    const link = document.createElement('a');
    link.href = './karteikarten?q=Kreuzprodukt';
    link.id = 'hit';
    link.textContent = 'Treffer';
    document.body.append(link);
  });
  await page.click('#hit');
  await page.waitForFunction(
    () => document.querySelector('main input[type="search"]')?.value === 'Kreuzprodukt',
  );
  const headings = await page.locator('section.group h3').allTextContents();
  assert.ok(headings.length > 0);
  assert.ok(
    headings.some((heading) => heading.includes('2.7 Kreuzprodukt')),
    headings.join(),
  );
  await search.fill('gibt es sicher nicht');
  await page.getByText('Keine Karte passt zu dieser Suche.').waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

test('an own card is written, shown as typed, edited and deleted', async () => {
  const { context, page, errors } = await open('karteikarten');
  await page.getByRole('button', { name: '2 Vektoren' }).click();
  await page.getByRole('button', { name: '＋ Eigene Karte' }).click();
  const dialog = page.getByRole('dialog', { name: 'Eigene Karteikarte' });
  const submit = dialog.getByRole('button', { name: 'Karte anlegen' });
  assert.equal(await dialog.getByRole('combobox').inputValue(), 'vektoren');
  await dialog.getByLabel('Frage').fill('   ');
  assert.equal(await submit.isDisabled(), true);

  await dialog.getByLabel('Frage').fill('Gilt <b>a</b> < b & c?');
  await dialog
    .getByLabel('Antwort')
    .fill('- wenn \\(a<b\\)\n\n- sonst \\(\\href{javascript:alert(1)}{nein}\\)');
  const preview = dialog.getByLabel('Vorschau');
  await preview.locator('mjx-container').first().waitFor();
  assert.equal(await preview.locator('.q').textContent(), 'Gilt <b>a</b> < b & c?');
  await submit.click();
  await dialog.waitFor({ state: 'hidden' });

  await page.getByRole('tab', { name: 'Alle Karten' }).click();
  await page.getByLabel('Karten durchsuchen').fill('gilt <b>');
  const entry = page.locator('details', { hasText: 'Gilt <b>a</b> < b & c?' });
  assert.equal(await entry.locator('.badge.own').textContent(), 'eigene');
  assert.equal(
    await page.locator('section.group h3').first().textContent(),
    'Kap. 2 · 2.1 Vektoraddition und skalare Multiplikation 1 Karte',
  );
  await entry.locator('summary').click();
  await entry.locator('.a mjx-container').first().waitFor();
  assert.equal(await page.locator('.panel details b').count(), 0);
  assert.equal(await page.locator('a[href^="javascript"]').count(), 0);
  assert.equal(await entry.locator('.a li').count(), 2);

  await entry.getByRole('button', { name: 'Bearbeiten' }).click();
  assert.equal(await dialog.getByRole('heading').textContent(), 'Karte bearbeiten');
  await dialog.getByLabel('Frage').fill('Gilt a < b?');
  await dialog.getByRole('button', { name: 'Speichern' }).click();
  await dialog.waitFor({ state: 'hidden' });
  await page.getByLabel('Karten durchsuchen').fill('gilt a <');
  const edited = page.locator('details', { hasText: 'Gilt a < b?' });
  await edited.locator('summary').click();
  const remove = edited.getByRole('button', { name: 'Löschen' });
  await remove.click();
  await edited.getByRole('button', { name: 'Wirklich löschen?' }).click();
  await page.getByText('Keine Karte passt zu dieser Suche.').waitFor();
  assert.deepEqual(await stored(page, 'zahlenhain:owncards:v1'), []);

  await page.getByRole('button', { name: '＋ Eigene Karte' }).click();
  assert.equal(await dialog.getByRole('heading').textContent(), 'Eigene Karte anlegen');
  assert.equal(await dialog.getByLabel('Frage').inputValue(), '');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a note written on a topic is still there after a reload', async () => {
  const { context, page, errors } = await open('visualisierungen/kap2');
  const topic = page.locator('article#span');
  await topic.getByRole('button', { name: '📝 Notiz' }).click();
  const field = topic.getByLabel('Eigene Notiz');
  await field.fill('Span = alle Linearkombinationen <i>nicht kursiv</i>');
  await topic.getByText('✓ gespeichert').waitFor();
  assert.equal(await topic.locator('.dot').getAttribute('aria-label'), 'vorhanden');

  await page.reload({ waitUntil: 'networkidle' });
  await topic.getByRole('button', { name: /Notiz/ }).click();
  assert.equal(await field.inputValue(), 'Span = alle Linearkombinationen <i>nicht kursiv</i>');
  assert.equal(await topic.locator('i').count(), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test('screenshots of the trainer: front, back, round done', { skip: !process.env.PAGE_SHOTS }, () =>
  photographPages(site, process.env.PAGE_SHOTS, 'karteikarten', {
    front: async () => {},
    back: async (page) => {
      await page.locator('.card').click();
      await page.locator('.card.flipped').waitFor();
      await page.waitForTimeout(700);
    },
    done: async (page) => {
      await page.getByLabel('Runde').selectOption('10');
      for (let i = 0; i < 10; i++) {
        await page.keyboard.press('Space');
        await page.keyboard.press('2');
      }
      await page.locator('.block.done').waitFor();
    },
  }),
);
