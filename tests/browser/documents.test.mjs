// The lecture documents in real Chromium, served from a sub-folder: importing through the card
// (file chooser and drop), refusals, the script page viewer, task clips that appear once the
// sheet is imported, and the exercises page. With DOCUMENT_SHOTS=<folder> it also leaves
// screenshots there, light and dark, at desktop and phone width.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { useBuiltSite } from './built-site.mjs';
import { loadFrontendModule } from '../../tools/frontend-module.mjs';

const site = useBuiltSite();
const shots = process.env.DOCUMENT_SHOTS;

const DESKTOP = { width: 1280, height: 900 };
const PHONE = { width: 390, height: 844 };
const SAVED_AGAIN = '✓ Die Datei wurde verändert gespeichert, der Inhalt passt aber.';

let fixtures;
before(async () => {
  const { editionFixture } = await loadFrontendModule('documents/testing/fixture-pdf.ts');
  fixtures = {
    skript: Buffer.from(await editionFixture('skript')),
    et: Buffer.from(await editionFixture('et')),
  };
});

async function open(path, { viewport = DESKTOP, colorScheme = 'light' } = {}) {
  const opened = await site.newPage({ viewport, colorScheme });
  await opened.page.goto(site.url + path, { waitUntil: 'networkidle' });
  return opened;
}

async function shoot(target, name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await target.screenshot({ path: join(shots, `${name}.png`) });
}

/** Chooses the file through the card's button and the browser's file chooser. */
async function chooseFile(page, card, name, buffer) {
  const chooser = page.waitForEvent('filechooser');
  await card.getByRole('button', { name: /PDF auswählen|Andere Datei wählen/ }).click();
  await (await chooser).setFiles({ name, mimeType: 'application/pdf', buffer });
}

/** Drags a file onto the card and drops it there, as the browser does for a real drag. */
async function dropFile(page, card, name, type, buffer) {
  const transfer = await page.evaluateHandle(
    ({ data, name, type }) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const transfer = new DataTransfer();
      transfer.items.add(new File([bytes], name, { type }));
      return transfer;
    },
    { data: buffer.toString('base64'), name, type },
  );
  for (const event of ['dragenter', 'dragover', 'drop']) {
    await card.dispatchEvent(event, { dataTransfer: transfer });
  }
}

const dialogOf = (page) => page.locator('dialog.doc');
const cardIn = (scope, title) => scope.getByRole('group', { name: title });
const SKRIPT = 'Skript „Mathematische Grundlagen“';
const ET = 'Übungsaufgaben „Mathematische Grundlagen ET“ mit Lösungen';

test('the script is imported through the chooser, then its pages open in the viewer', async () => {
  const { context, page, errors } = await open('visualisierungen/kap1');
  const requests = [];
  context.on('request', (request) => requests.push(request.url()));
  const button = page.locator('#mengen .skript-btn');
  assert.equal(await button.textContent(), '📄 Skript S. 3');
  assert.equal(await button.getAttribute('aria-disabled'), 'true');
  assert.equal(await button.getAttribute('title'), 'Skript-PDF fehlt: klicken zum Hinzufügen');

  // A locked button still answers a click (aria-disabled only tells that it asks first).
  await button.click({ force: true });
  const dialog = dialogOf(page);
  await dialog.waitFor();
  assert.equal(
    await dialog.locator('.kicker').textContent(),
    'Für diese Funktion fehlt eine Datei',
  );
  const card = cardIn(dialog, SKRIPT);
  assert.equal(await card.getAttribute('data-state'), 'fehlt');
  assert.equal(await card.locator('dd').first().textContent(), 'Stand 04.09.2026, 154 Seiten');
  await shoot(dialog, 'dialog-missing');

  await chooseFile(page, card, 'Mathematische_Grundlagen.pdf', fixtures.skript);
  await card.locator('.ok').getByText(SAVED_AGAIN).waitFor();
  assert.equal(await card.getAttribute('data-state'), 'bereit');
  assert.equal(await card.locator('.badge').textContent(), '✓ vorhanden');
  assert.equal(await dialog.locator('.kicker').textContent(), 'Datei vorhanden');
  await shoot(dialog, 'dialog-imported');
  await dialog.getByRole('button', { name: 'Weiter' }).click();
  await page.waitForFunction(() => !document.querySelector('dialog.doc').open);

  // Every script button of the page turned normal at once.
  assert.equal(await page.locator('.skript-btn.locked').count(), 0);
  await page.locator('#intervalle .skript-btn').click();
  const viewer = page.locator('dialog.skript');
  await viewer.locator('canvas.ready').waitFor();
  assert.equal(await viewer.locator('.at').textContent(), 'S. 6');
  assert.equal(
    await viewer.locator('strong').textContent(),
    '1.2 Intervalle auf der Zahlengeraden',
  );
  assert.equal(await viewer.locator('canvas').getAttribute('aria-label'), 'Skript, Seite 6');
  assert.match(await viewer.locator('a.tab').getAttribute('href'), /^blob:.*#page=8$/);
  await shoot(viewer, 'viewer');

  await page.keyboard.press('ArrowRight');
  await viewer.locator('.at:text-is("S. 7")').waitFor();
  await viewer.locator('canvas.ready').waitFor();
  await viewer.getByRole('button', { name: 'Vorherige Seite' }).click();
  await viewer.locator('.at:text-is("S. 6")').waitFor();
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('dialog.skript').open);

  // Closing by a click beside the dialog works as well, and the stored file survives a reload.
  await page.reload({ waitUntil: 'networkidle' });
  await page.locator('#kap1 .skript-btn:not(.locked)').first().click();
  await viewer.locator('canvas.ready').waitFor();
  assert.equal(await viewer.locator('.at').textContent(), 'S. 3');
  await page.mouse.click(5, 5);
  await page.waitForFunction(() => !document.querySelector('dialog.skript').open);

  // PDF.js and its worker come from the app's own files, and nothing from anywhere else.
  assert.deepEqual(
    requests.filter((url) => !url.startsWith(site.url) && !/^(blob|data):/.test(url)),
    [],
  );
  assert.ok(
    requests.some((url) => /_app\/immutable\/assets\/pdf\.worker\.min\.[^/]+\.mjs$/.test(url)),
    'the worker script is one of the app’s assets',
  );
  assert.deepEqual(errors, []);
  await context.close();
});

test('a wrong file is refused with its reason and changes nothing', async () => {
  const { context, page, errors } = await open('visualisierungen/kap2');
  await page.locator('#kap2 .chapter-tools .skript-btn').click({ force: true });
  const card = cardIn(dialogOf(page), SKRIPT);
  await dropFile(page, card, 'notizen.txt', 'text/plain', Buffer.from('Keine PDF-Datei'));
  await card.getByRole('alert').getByText('Das ist keine lesbare PDF-Datei.').waitFor();

  await chooseFile(page, card, 'uebungen.pdf', fixtures.et);
  await card
    .getByRole('alert')
    .getByText(
      'Diese Datei hat 172 Seiten, erwartet ist die Fassung mit 154 Seiten (Stand 04.09.2026).' +
        ' Die Seitenverweise und Ausschnitte passen nur zu dieser Fassung.',
    )
    .waitFor();
  assert.equal(await card.getAttribute('data-state'), 'fehlt');
  assert.equal(await card.locator('[role="status"]').count(), 0);
  await shoot(dialogOf(page), 'dialog-refused');
  await dialogOf(page).getByRole('button', { name: 'Später' }).click();
  assert.equal(await page.locator('#kap2 .chapter-tools .skript-btn.locked').count(), 1);
  assert.deepEqual(errors, []);
  await context.close();
});

test('an opened task card shows its clips once the sheet is dropped, without reopening', async () => {
  const { context, page, errors } = await open('visualisierungen/kap2');
  await page
    .locator('#vektoren .topic-tools')
    .getByRole('button', { name: /Übungen/ })
    .click();
  const panel = page.locator('#vektoren .ex-extra');
  await panel.locator('.doc-missing').waitFor();
  const card = panel.locator('article.et').filter({ hasText: '1.5 g)' });
  assert.equal(await card.locator('.title').getAttribute('aria-expanded'), 'false');
  await card.locator('.title').click();
  await card.locator('.locked-note').click();

  const importCard = cardIn(dialogOf(page), ET);
  await dropFile(page, importCard, 'et.pdf', 'application/pdf', fixtures.et);
  await importCard.getByText(SAVED_AGAIN).waitFor();
  await dialogOf(page).getByRole('button', { name: 'Weiter' }).click();

  // The task of 1.5g stands on two pages: two canvases, named with the printed pages.
  // Clips render once they come near the screen.
  await card.scrollIntoViewIfNeeded();
  const clip = card.locator('.clip.ok');
  await clip.waitFor();
  const names = await clip.locator('canvas').evaluateAll((c) => c.map((e) => e.ariaLabel));
  assert.deepEqual(names, ['Aufgabe 1.5 g), Seite 5', 'Aufgabe 1.5 g), Seite 6']);
  const sizes = await clip
    .locator('canvas')
    .evaluateAll((c) => c.map((e) => [e.style.width, e.height > 0]));
  const width = `${await clip.evaluate((c) => c.clientWidth)}px`;
  assert.deepEqual(sizes, [
    [width, true],
    [width, true],
  ]);
  assert.equal(await panel.locator('.doc-missing').count(), 0);

  await card.getByRole('button', { name: 'Lösungsweg anzeigen' }).click();
  const solution = card.locator('.solution .clip.ok');
  await solution.waitFor();
  assert.equal(await solution.locator('canvas').count(), 2);
  await card.getByRole('button', { name: '✓ gelöst' }).click();
  assert.equal(await card.getAttribute('data-status'), 'erledigt');
  await card.scrollIntoViewIfNeeded();
  await shoot(card, 'task-card-solution');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the exercises page filters the sheet and the books and marks exercises', async () => {
  const { context, page, errors } = await open('uebungen');
  assert.equal(await page.title(), 'Übungen · Zahlenhain');
  const sections = page.locator('main section.block');
  assert.equal(await sections.count(), 20);
  assert.equal(await page.locator('article.et').count(), 204);
  assert.equal(
    await page.getByRole('tab', { name: /Übungsblatt mit Lösungen/ }).textContent(),
    'Übungsblatt mit Lösungen 204',
  );
  const progress = page.locator('.progress p');
  assert.equal((await progress.textContent()).trim(), '0 erledigt · 0 unsicher · 204 insgesamt');

  await page.getByLabel('Kapitel').selectOption('kap8');
  assert.equal(await sections.count(), 5);
  assert.equal(await page.locator('article.et').count(), 48);
  const first = page.locator('article.et').first();
  await first.getByRole('button', { name: '? unsicher' }).click();
  await page.locator('article.et').nth(1).getByRole('button', { name: '✓ gelöst' }).click();
  assert.equal((await progress.textContent()).trim(), '1 erledigt · 1 unsicher · 48 insgesamt');
  assert.equal(await page.locator('.bar').getAttribute('aria-label'), '1 von 48 erledigt');

  await page
    .getByRole('group', { name: 'Status' })
    .getByRole('button', { name: 'erledigt' })
    .click();
  assert.equal(await sections.count(), 1);
  assert.equal(await sections.locator('h2 .count').textContent(), '1/1');
  await page.getByRole('group', { name: 'Status' }).getByRole('button', { name: 'alle' }).click();
  await first.getByRole('button', { name: 'offen' }).click();
  assert.equal(await first.getAttribute('data-status'), 'offen');

  await page.getByRole('tab', { name: 'Buchaufgaben (Literaturliste)' }).click();
  assert.equal(
    await page.locator('main .empty').textContent(),
    'Für diese Auswahl stehen keine Aufgaben in der Liste.',
  );
  await page.getByLabel('Kapitel').selectOption('all');
  await page.getByLabel('Buch').selectOption('tannwiese');
  assert.equal(await page.locator('main h2').last().textContent(), 'Ohne Zuordnung');
  assert.equal(await page.locator('main .chip:not(.sample)').count(), 41);
  assert.equal((await progress.textContent()).trim(), '0 erledigt · 0 unsicher · 41 insgesamt');

  await page.getByLabel('Buch').selectOption('quarzbach');
  const chip = page.getByRole('button', { name: 'Aufgabe J8, offen' });
  await chip.click();
  const done = page.getByRole('button', { name: 'Aufgabe J8, erledigt' });
  assert.equal(await done.getAttribute('title'), 'J8: erledigt (klicken zum Ändern)');
  assert.equal(await done.textContent(), '✓J8');
  await done.click();
  await page.getByRole('button', { name: 'Aufgabe J8, unsicher' }).click();
  await page.getByRole('button', { name: 'Aufgabe J8, offen' }).waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

test(
  'screenshots of the document views, light and dark, desktop and phone',
  { skip: !shots },
  async () => {
    for (const colorScheme of ['light', 'dark']) {
      for (const [size, viewport] of [
        ['desktop', DESKTOP],
        ['phone', PHONE],
      ]) {
        const tag = `${colorScheme}-${size}`;
        const { context, page } = await open('visualisierungen/kap1', { viewport, colorScheme });
        await page.locator('#mengen .skript-btn').click({ force: true });
        const card = cardIn(dialogOf(page), SKRIPT);
        await shoot(dialogOf(page), `dialog-${tag}`);
        await chooseFile(page, card, 'skript.pdf', fixtures.skript);
        await card.getByText(SAVED_AGAIN).waitFor();
        await dialogOf(page).getByRole('button', { name: 'Weiter' }).click();
        await page.locator('#mengen .skript-btn').click();
        await page.locator('dialog.skript canvas.ready').waitFor();
        await shoot(page, `viewer-${tag}`);
        await page.keyboard.press('Escape');

        await page
          .locator('#mengen .topic-tools')
          .getByRole('button', { name: /Übungen/ })
          .click();
        const panel = page.locator('#mengen .ex-extra');
        await shoot(panel, `panel-missing-${tag}`);
        await panel.locator('.doc-missing').click();
        await chooseFile(page, cardIn(dialogOf(page), ET), 'et.pdf', fixtures.et);
        await dialogOf(page).getByText(SAVED_AGAIN).waitFor();
        await dialogOf(page).getByRole('button', { name: 'Weiter' }).click();
        await panel.locator('article.et .clip.ok').first().waitFor();
        await panel
          .locator('article.et')
          .first()
          .getByRole('button', { name: 'Lösungsweg anzeigen' })
          .click();
        await panel.locator('.solution .clip.ok').waitFor();
        await shoot(panel, `panel-clips-${tag}`);

        await page.goto(site.url + 'uebungen', { waitUntil: 'networkidle' });
        await page.locator('article.et').nth(2).locator('.title').click();
        await page.locator('article.et .clip.ok').first().waitFor();
        await shoot(page, `uebungen-${tag}`);
        await page.getByRole('tab', { name: 'Buchaufgaben (Literaturliste)' }).click();
        await shoot(page, `buecher-${tag}`);
        await context.close();
      }
    }
  },
);
