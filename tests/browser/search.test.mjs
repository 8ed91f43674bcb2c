// The global search in real Chromium over the built site: Ctrl+K from any page finds a
// section, a note, a card and a task and opens each at its place; the dialog's keys, its
// empty states and its closing. PAGE_SHOTS=<folder> leaves screenshots there.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useBuiltSite } from './built-site.mjs';
import { photographPages } from './page-shots.mjs';

const site = useBuiltSite();

const NOTE = {
  'topic:gradient': {
    text: 'Zebrastreifen: der Gradient steht senkrecht auf Höhenlinien',
    updated: new Date().toISOString(),
  },
};

async function open(path) {
  const opened = await site.newPage({ viewport: { width: 1280, height: 900 } });
  await opened.context.addInitScript((notes) => {
    localStorage.setItem('zahlenhain:notes:v1', JSON.stringify(notes));
  }, NOTE);
  await opened.page.goto(site.url + path, { waitUntil: 'networkidle' });
  return opened;
}

/** Opens the search by its shortcut, types the query and waits for the first result. */
async function search(page, query) {
  await page.keyboard.press('Control+k');
  const input = page.getByLabel('Suchbegriff');
  await input.waitFor();
  await input.fill(query);
  await page.locator('#search-results li[role="option"]').first().waitFor();
  return page.locator('#search-results li[role="option"]');
}

/** True once the element with the id lies in the viewport. */
const inView = (page, id) =>
  page.waitForFunction((target) => {
    const box = document.getElementById(target)?.getBoundingClientRect();
    return box && box.top >= 0 && box.top < innerHeight;
  }, id);

test('Ctrl+K finds a section, a note, a card and a task and opens each at its place', async () => {
  const { context, page, errors } = await open('');

  // a section: Enter opens the first result on its chapter page, scrolled to the topic
  const sections = await search(page, 'Kreuzprodukt');
  assert.equal(await sections.first().getAttribute('aria-selected'), 'true');
  assert.equal(await sections.first().locator('.kind').textContent(), 'Abschnitt');
  await page.keyboard.press('Enter');
  await page.waitForURL(/visualisierungen\/kap2#kreuzprodukt$/);
  await inView(page, 'kreuzprodukt');
  assert.equal(await page.locator('dialog.search').evaluate((d) => d.open), false);

  // a note: found by its words, opened at its topic
  const notes = await search(page, 'zebrastreifen');
  assert.equal(await notes.count(), 1);
  assert.equal(await notes.locator('.kind').textContent(), 'Notiz');
  assert.match(await notes.locator('.s').textContent(), /^Deine Notiz · 8\.\d+ /);
  await notes.locator('a').click();
  await page.waitForURL(/visualisierungen\/kap8#gradient$/);
  await inView(page, 'gradient');

  // a card: the flashcard page lists it
  const cards = await search(page, 'Spatprodukt Volumen');
  const card = cards.filter({ has: page.locator('.kind', { hasText: 'Karte' }) }).first();
  const question = await card.locator('.t').textContent();
  await card.hover();
  assert.equal(await card.getAttribute('aria-selected'), 'true');
  await page.keyboard.press('Enter');
  await page.waitForURL(/karteikarten\?q=/);
  await page.locator('.panel details').first().waitFor();
  const listed = await page.locator('.panel details summary').allTextContents();
  assert.ok(
    listed.some((text) => text.replace(/\s+/g, ' ').includes(question.slice(0, 20))),
    listed.join(' | '),
  );

  // a task of the sheet: by its number, opened at its topic
  const tasks = await search(page, '1.5k');
  assert.equal(await tasks.first().locator('.t').textContent(), 'Aufgabe 1.5 k) · Vektorrechnung');
  await page.keyboard.press('Enter');
  await page.waitForURL(/visualisierungen\/kap2#kreuzprodukt$/);
  await inView(page, 'kreuzprodukt');

  // a textbook group leads to the exercises page
  const books = await search(page, 'Quarzbach J8');
  assert.equal(await books.first().locator('.kind').textContent(), 'Übung');
  await page.keyboard.press('Enter');
  await page.waitForURL(/uebungen$/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the dialog: its keys, empty states, the trigger, and closing by Escape or backdrop', async () => {
  const { context, page, errors } = await open('karteikarten');
  const dialog = page.locator('dialog.search');
  const isOpen = () => dialog.evaluate((d) => d.open);
  await page.getByRole('button', { name: 'Suche öffnen (Strg+K)' }).click();
  assert.equal(await isOpen(), true);
  assert.equal(
    await page.evaluate(() => document.activeElement?.getAttribute('aria-label')),
    'Suchbegriff',
  );
  assert.equal(
    await page.locator('#search-results .empty').textContent(),
    'Tippe ein Stichwort ein.',
  );
  const input = page.getByLabel('Suchbegriff');
  await input.fill('   ');
  assert.equal(
    await page.locator('#search-results .empty').textContent(),
    'Tippe ein Stichwort ein.',
  );
  await input.fill('qqqxyz');
  assert.equal(
    await page.locator('#search-results .empty').textContent(),
    'Nichts gefunden. Anderes Stichwort?',
  );
  await page.keyboard.press('Enter');
  assert.equal(await isOpen(), true);

  await input.fill('matrix');
  const selected = () =>
    page.locator('#search-results [aria-selected="true"]').locator('.t').textContent();
  const titles = await page.locator('#search-results .t').allTextContents();
  await page.keyboard.press('ArrowUp');
  assert.equal(await selected(), titles[0]);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.equal(await selected(), titles[2]);
  assert.equal(await page.locator('#search-results a.active').count(), 1);
  // typing selects the first result again
  await input.press('End');
  await page.keyboard.type('x');
  await page.keyboard.press('Backspace');
  assert.equal(await selected(), titles[0]);

  // Ctrl+K while open clears the query and keeps the dialog
  await page.keyboard.press('Control+K');
  assert.equal(await input.inputValue(), '');
  assert.equal(await isOpen(), true);
  await page.keyboard.press('Escape');
  assert.equal(await isOpen(), false);

  await page.keyboard.press('Meta+k');
  assert.equal(await isOpen(), true);
  await page.mouse.click(10, 880);
  assert.equal(await isOpen(), false);
  assert.match(page.url(), /karteikarten$/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('screenshots of the search', { skip: !process.env.PAGE_SHOTS }, async () => {
  await photographPages(site, process.env.PAGE_SHOTS, 'visualisierungen', {
    suche: async (page) => {
      await page.keyboard.press('Control+k');
      await page.getByLabel('Suchbegriff').fill('gradient');
    },
  });
});
