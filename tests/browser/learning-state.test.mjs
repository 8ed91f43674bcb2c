// The learning-status page in real Chromium over the built site: a backup downloaded from one
// browser and restored into a fresh one gives the same learning status, hostile and malformed
// files are refused or shown as text, and the chapter resets confirm with a second click.
// PAGE_SHOTS=<folder> leaves screenshots there.
import assert from 'node:assert/strict';
import { readFile, writeFile, mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { useBuiltSite } from './built-site.mjs';
import { photographPages } from './page-shots.mjs';

const site = useBuiltSite();
const folder = await mkdtemp(join(tmpdir(), 'zahlenhain-backup-'));

const DAY = 86_400_000;
const iso = (daysAgo) => new Date(Date.now() - daysAgo * DAY).toISOString();

/** A learning state written straight into the device storage, as the pages would write it. */
const LEARNED = {
  'zahlenhain:progress:v1': {
    '1.1 Mengen#1': { box: 5, reviewed: iso(1) },
    '1.1 Mengen#2': { box: 3, reviewed: iso(1) },
    '2.7 Kreuzprodukt#2': { box: 2, reviewed: iso(3) },
    'own:l1': { box: 4, reviewed: iso(2) },
  },
  'zahlenhain:exercises:v1': {
    'et:1.1a': { status: 'erledigt', updated: iso(0) },
    'et:1.5k': { status: 'unsicher', updated: iso(0) },
    'quarzbach:J8': { status: 'erledigt', updated: iso(0) },
    'tannwiese:Kap. 5': { status: 'erledigt', updated: iso(0) },
  },
  'zahlenhain:notes:v1': {
    'topic:mengen': { text: 'Venn-Diagramme zeichnen', updated: iso(0) },
    'card:own:l1': { text: 'zur eigenen Karte', updated: iso(0) },
  },
  'zahlenhain:owncards:v1': [
    { topic: 'skalarprodukt', q: 'Wann ist u·v = 0?', a: 'Wenn u ⟂ v.', id: 'l1', created: iso(5) },
  ],
};

async function open(path, { seed, viewport = { width: 1280, height: 900 } } = {}) {
  const opened = await site.newPage({ viewport });
  if (seed) {
    await opened.context.addInitScript((entries) => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      for (const [key, value] of Object.entries(entries)) {
        localStorage.setItem(key, JSON.stringify(value));
      }
    }, seed);
  }
  await opened.page.goto(site.url + path, { waitUntil: 'networkidle' });
  return opened;
}

/** Everything the page shows as figures: tiles, chapter summaries and the unassigned row. */
const figures = (page) =>
  page.evaluate(() =>
    [
      ...document.querySelectorAll('.tile, details.chapter summary, .unassigned, .boxbar, .exbar'),
    ].map(
      (element) =>
        element.getAttribute('aria-label') ?? element.textContent.replace(/\s+/g, ' ').trim(),
    ),
  );

async function download(page) {
  const started = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Sicherung herunterladen' }).click();
  const file = await started;
  const path = join(folder, file.suggestedFilename());
  await file.saveAs(path);
  return { name: file.suggestedFilename(), path };
}

async function restore(page, path) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Sicherung einlesen' }).click();
  await (await chooser).setFiles(path);
}

const message = (page) => page.locator('p.msg').textContent();

test('a downloaded backup restored into a fresh browser gives the same learning status', async () => {
  const source = await open('profil', { seed: LEARNED });
  const before = await figures(source.page);
  assert.ok(before.includes('Karten sitzen 1/242'), before.join(' | '));
  const { name, path } = await download(source.page);
  assert.match(name, /^zahlenhain-browser-\d{4}-\d{2}-\d{2}\.json$/);
  const text = await readFile(path, 'utf8');
  assert.match(text, /^\{\n "app": "Zahlenhain",\n "version": 1,\n "exported": /);

  const target = await open('profil');
  assert.notDeepEqual(await figures(target.page), before);
  await restore(target.page, path);
  await target.page.locator('p.msg.ok').waitFor();
  assert.equal(
    await message(target.page),
    'Importiert: 4 Kartenstände, 4 Aufgaben, 2 Notizen, 1 eigene Karten.',
  );
  assert.deepEqual(await figures(target.page), before);

  // a second restore of the same file writes nothing, and the same file can be chosen again
  await restore(target.page, path);
  await target.page.getByText('Importiert: 0 Kartenstände').waitFor();
  assert.deepEqual(await figures(target.page), before);
  const stored = await target.page.evaluate(() =>
    JSON.parse(localStorage.getItem('zahlenhain:owncards:v1')),
  );
  assert.equal(stored.length, 1);
  assert.deepEqual(source.errors, []);
  assert.deepEqual(target.errors, []);
  await source.context.close();
  await target.context.close();
});

test('malformed and hostile files are refused or shown as text, and the page goes on', async () => {
  const { context, page, errors } = await open('profil');
  const write = async (name, text) => {
    const path = join(folder, name);
    await writeFile(path, text);
    return path;
  };
  for (const [name, text] of [
    ['notizen.txt', 'Einkaufsliste: Milch, Brot'],
    ['anki.json', '{"app":"Anki","version":1}'],
    ['zukunft.json', '{"app":"Zahlenhain","version":2}'],
    ['tief.json', '['.repeat(200000) + ']'.repeat(200000)],
  ]) {
    await restore(page, await write(name, text));
    await page.locator('p.msg.err').waitFor();
    assert.equal(await message(page), 'Die Datei ist keine gültige Zahlenhain-Sicherung.', name);
    // the same file again at once: the input was reset
    await restore(page, join(folder, name));
    await page.locator('p.msg.err').waitFor();
  }

  const hostile = {
    app: 'Zahlenhain',
    version: 1,
    progress: {
      '1.1 Mengen#1': { box: 9, reviewed: iso(0) },
      '1.1 Mengen#2': { box: 5, reviewed: iso(0) },
    },
    exercises: { 'et:1.1a': { status: '<b>erledigt</b>', updated: iso(0) } },
    notes: {
      'topic:mengen': { text: '<img src=x onerror="window.pwned=1"> <b>fett</b>', updated: iso(0) },
    },
    ownCards: [
      {
        topic: 'mengen',
        q: '<script>window.pwned=2</script>Frage',
        a: '<i>kursiv</i>',
        id: 'x',
        created: iso(0),
      },
    ],
  };
  const text = JSON.stringify(hostile).replace(
    '"progress":{',
    '"progress":{"__proto__":{"box":5,"reviewed":"2026-09-01T00:00:00Z"},',
  );
  await restore(page, await write('feindlich.json', text));
  await page.locator('p.msg.ok').waitFor();
  assert.equal(
    await message(page),
    'Importiert: 1 Kartenstände, 0 Aufgaben, 1 Notizen, 1 eigene Karten. 3 ungültige Einträge wurden übersprungen.',
  );
  const outcome = await page.evaluate(() => ({
    pwned: window.pwned ?? null,
    polluted: {}.box ?? null,
    images: document.querySelectorAll('main img, dialog img').length,
    progress: Object.keys(JSON.parse(localStorage.getItem('zahlenhain:progress:v1'))),
  }));
  assert.deepEqual(outcome, { pwned: null, polluted: null, images: 0, progress: ['1.1 Mengen#2'] });

  // the search shows the note and the own card as typed, never as markup
  await page.keyboard.press('Control+k');
  await page.getByLabel('Suchbegriff').fill('fett');
  const note = page.locator('#search-results li', { hasText: 'Deine Notiz' });
  assert.equal(
    await note.locator('.t').textContent(),
    '<img src=x onerror="window.pwned=1"> <b>fett</b>',
  );
  await page.getByLabel('Suchbegriff').fill('frage kursiv');
  assert.match(
    await page.locator('#search-results .t').first().textContent(),
    /^<script>window\.pwned=2<\/script>Frage$/,
  );
  assert.equal(
    await page.locator('#search-results b, #search-results img, #search-results i').count(),
    0,
  );
  assert.equal(await page.evaluate(() => window.pwned ?? null), null);
  assert.deepEqual(errors, []);
  await context.close();
});

test('chapter resets arm on the first click, fall back after 4 s and reset on the second', async () => {
  const opened = await site.newPage({ viewport: { width: 1280, height: 900 } });
  const { context, page, errors } = opened;
  await page.clock.install();
  await context.addInitScript((entries) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    for (const [key, value] of Object.entries(entries))
      localStorage.setItem(key, JSON.stringify(value));
  }, LEARNED);
  await page.goto(site.url + 'profil', { waitUntil: 'networkidle' });
  // from here on, time moves only when the test says so
  await page.clock.pauseAt(Date.now() + 1000);
  const kap1 = page.locator('details.chapter').first();
  await kap1.locator('summary').click();
  const cards = kap1.getByRole('button', { name: 'Karten dieses Kapitels zurücksetzen' });
  await cards.click();
  const armed = kap1.getByRole('button', { name: 'Wirklich? Nochmal klicken' });
  await armed.waitFor();
  assert.equal(await page.locator('p.msg').count(), 0);

  // arming the exercise reset of another chapter only arms that one
  const kap2 = page.locator('details.chapter').nth(1);
  await kap2.locator('summary').click();
  await kap2.getByRole('button', { name: 'Übungsstatus dieses Kapitels zurücksetzen' }).click();
  assert.equal(await page.getByRole('button', { name: 'Wirklich? Nochmal klicken' }).count(), 1);
  await page.clock.runFor(4000);
  assert.equal(await page.getByRole('button', { name: 'Wirklich? Nochmal klicken' }).count(), 0);

  await cards.click();
  await page.clock.runFor(3900);
  await armed.click();
  await page.locator('p.msg.ok').waitFor();
  assert.match(
    await message(page),
    /^Karteikarten zurückgesetzt \(\d+ Karten wieder in Fach 1\)\.$/,
  );
  const progress = await page.evaluate(() =>
    Object.keys(JSON.parse(localStorage.getItem('zahlenhain:progress:v1'))),
  );
  assert.deepEqual(progress.sort(), ['2.7 Kreuzprodukt#2', 'own:l1']);

  // a reset the storage refuses shows an error and no success
  await page.evaluate(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('voll', 'QuotaExceededError');
    };
  });
  const exercises = kap2.getByRole('button', { name: 'Übungsstatus dieses Kapitels zurücksetzen' });
  await exercises.click();
  await kap2.getByRole('button', { name: 'Wirklich? Nochmal klicken' }).click();
  await page.locator('p.msg.err').waitFor();
  assert.equal(await page.locator('p.msg.ok').count(), 0);
  assert.equal(
    await message(page),
    'Übungsstatus konnte nicht zurückgesetzt werden. Ist die Datenbank erreichbar?',
  );
  assert.deepEqual(errors, []);
  await context.close();
});

test('screenshots of the learning-status page', { skip: !process.env.PAGE_SHOTS }, async () => {
  await photographPages(site, process.env.PAGE_SHOTS, 'profil', {
    leer: async () => {},
    gelernt: async (page) => {
      await page.evaluate((entries) => {
        for (const [key, value] of Object.entries(entries))
          localStorage.setItem(key, JSON.stringify(value));
      }, LEARNED);
      await page.reload({ waitUntil: 'networkidle' });
      await page.locator('details.chapter summary').first().click();
    },
  });
});
