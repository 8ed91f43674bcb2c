// The first-run setup wizard and the settings page in real Chromium over the built site: the
// wizard on fresh storage with its Escape cases, the document steps that move on by themselves,
// its summary, and the settings page's sections. PAGE_SHOTS=<folder> leaves screenshots there.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { useBuiltSite } from './built-site.mjs';
import { loadFrontendModule } from '../../tools/frontend-module.mjs';
import { photographPages } from './page-shots.mjs';

const site = useBuiltSite();
const DESKTOP = { width: 1280, height: 900 };

let fixtures;
before(async () => {
  const { editionFixture } = await loadFrontendModule('documents/testing/fixture-pdf.ts');
  fixtures = {
    skript: Buffer.from(await editionFixture('skript')),
    et: Buffer.from(await editionFixture('et')),
  };
});

async function fresh(path = '') {
  const opened = await site.newPage({ viewport: DESKTOP, firstRun: true });
  await opened.page.goto(site.url + path, { waitUntil: 'networkidle' });
  const wizard = opened.page.locator('dialog.setup');
  return { ...opened, wizard };
}

const isOpen = (dialog) => dialog.evaluate((element) => element.open);
const finished = (page) => page.evaluate(() => localStorage.getItem('zahlenhain:setup:v1'));
const heading = (wizard) => wizard.locator('h2').textContent();
const current = (wizard) => wizard.locator('ol.steps li[aria-current="step"] .t').textContent();
const right = (wizard) => wizard.locator('footer button').last();

async function chooseFile(page, wizard, name, buffer) {
  const chooser = page.waitForEvent('filechooser');
  await wizard.getByRole('button', { name: 'PDF auswählen' }).click();
  await (await chooser).setFiles({ name, mimeType: 'application/pdf', buffer });
}

test('on fresh storage the wizard opens, and Escape on the notice ends it only once acknowledged', async () => {
  const { context, page, errors, wizard } = await fresh('karteikarten');
  await wizard.waitFor();
  assert.equal(await isOpen(wizard), true);
  assert.equal(await heading(wizard), 'Hinweis zu den Inhalten');
  assert.equal(await current(wizard), 'Hinweis');
  assert.deepEqual(await wizard.locator('.n').allTextContents(), ['1', '2', '3', '4', '5', '6']);
  assert.equal(await wizard.getByRole('button', { name: 'Weiter' }).isDisabled(), true);
  assert.equal(await wizard.getByRole('button', { name: 'Später einrichten' }).isDisabled(), true);

  // Escape, twice, and a click on the backdrop keep it open
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await page.mouse.click(10, 880);
  assert.equal(await isOpen(wizard), true);
  assert.equal(await finished(page), null);

  await wizard.getByLabel('Ich habe den Hinweis gelesen und verstanden.').check();
  await page.keyboard.press('Escape');
  assert.equal(await isOpen(wizard), false);
  assert.equal(await finished(page), 'fertig');
  await page.reload({ waitUntil: 'networkidle' });
  await page.waitForTimeout(300);
  assert.equal(await isOpen(wizard), false);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the steps: imports move on by themselves, going back in time stops that, the summary knows', async () => {
  const { context, page, errors, wizard } = await fresh();
  await wizard.waitFor();
  await wizard.getByLabel('Ich habe den Hinweis gelesen und verstanden.').check();
  await wizard.getByRole('button', { name: 'Weiter' }).click();
  assert.equal(await heading(wizard), 'Willkommen bei Zahlenhain');
  assert.equal(await wizard.locator('li.done .n').textContent(), '✓');
  await wizard.getByRole('button', { name: "Los geht's" }).click();
  assert.equal(await heading(wizard), 'Wo soll dein Lernstand liegen?');
  // The step applies the chooser's setting and moves on only once it is in force.
  const mode = wizard.locator('.mc');
  assert.match(await mode.locator('label.opt.on').textContent(), /^\s*Nur auf diesem Gerät/);
  assert.equal(await mode.locator('.acts').count(), 0, 'no apply button of its own');
  await mode.locator('label.opt', { hasText: 'Mit Server' }).click();
  await mode.locator('#mc-url').fill('');
  await wizard.getByRole('button', { name: 'Weiter' }).click();
  await mode.getByText('Bitte eine gültige Serveradresse eingeben.').waitFor();
  assert.equal(await heading(wizard), 'Wo soll dein Lernstand liegen?');
  await mode.locator('label.opt', { hasText: 'Nur auf diesem Gerät' }).click();
  await wizard.getByRole('button', { name: 'Weiter' }).click();

  assert.equal(await heading(wizard), 'Skript hinzufügen');
  assert.equal(await right(wizard).textContent(), 'Überspringen');
  assert.doesNotMatch((await right(wizard).getAttribute('class')) ?? '', /primary/);
  await chooseFile(page, wizard, 'Mathematische_Grundlagen.pdf', fixtures.skript);
  await wizard.locator('.imp p.ok').waitFor();
  // the wizard moves on by itself
  await wizard.getByRole('heading', { name: 'Übungsblatt hinzufügen' }).waitFor();

  await chooseFile(page, wizard, 'Uebungen.pdf', fixtures.et);
  await wizard.locator('.imp p.ok').waitFor();
  await wizard.getByRole('button', { name: 'Zurück' }).click();
  assert.equal(await heading(wizard), 'Skript hinzufügen');
  await page.waitForTimeout(1200);
  assert.equal(await heading(wizard), 'Skript hinzufügen');
  // the script is there now: the right button reads "Weiter" and is primary
  assert.equal(await right(wizard).textContent(), 'Weiter');
  assert.match(await right(wizard).getAttribute('class'), /primary/);
  assert.equal(await wizard.getByText('Keine Datei zur Hand?').count(), 0);

  await right(wizard).click();
  await right(wizard).click();
  assert.equal(await heading(wizard), 'Fertig eingerichtet');
  const items = wizard.locator('ul.sum li');
  assert.equal(await items.count(), 2);
  assert.equal(await wizard.locator('ul.sum li.ok').count(), 2);
  assert.match(
    await items.first().textContent(),
    /^✓\s*Skript „Mathematische Grundlagen“\s*freigeschaltet: /,
  );
  assert.equal(
    await wizard.locator('.page > p.note').textContent(),
    'Offline-Modus: Dein Lernstand bleibt nur auf diesem Gerät.',
  );
  await wizard.getByRole('button', { name: 'Zur App' }).click();
  assert.equal(await isOpen(wizard), false);
  assert.equal(await finished(page), 'fertig');
  assert.deepEqual(errors, []);
  await context.close();
});

test('"Später einrichten" and Escape after the notice end the setup; the settings page starts it again', async () => {
  const { context, page, errors, wizard } = await fresh('einstellungen');
  await wizard.waitFor();
  await wizard.getByLabel('Ich habe den Hinweis gelesen und verstanden.').check();
  await wizard.getByRole('button', { name: 'Später einrichten' }).click();
  assert.equal(await isOpen(wizard), false);
  assert.equal(await finished(page), 'fertig');

  await page.getByRole('button', { name: 'Einrichtung starten' }).click();
  assert.equal(await isOpen(wizard), true);
  assert.equal(await heading(wizard), 'Hinweis zu den Inhalten');
  assert.equal(
    await wizard.getByLabel('Ich habe den Hinweis gelesen und verstanden.').isChecked(),
    false,
  );
  await wizard.getByLabel('Ich habe den Hinweis gelesen und verstanden.').check();
  for (const step of ['Weiter', "Los geht's", 'Weiter'])
    await wizard.getByRole('button', { name: step }).click();
  assert.equal(await heading(wizard), 'Skript hinzufügen');
  await page.keyboard.press('Escape');
  assert.equal(await isOpen(wizard), false);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the settings page: mode, files with their place, no profile section offline, the setup again', async () => {
  const { context, page, errors } = await site.newPage({ viewport: DESKTOP });
  await page.goto(site.url + 'einstellungen', { waitUntil: 'networkidle' });
  assert.equal(await page.title(), 'Einstellungen · Zahlenhain');
  assert.deepEqual(await page.locator('main h2').allTextContents(), [
    'Betriebsart',
    'Dateien aus der Vorlesung',
    'Einrichtung',
  ]);
  assert.deepEqual(
    await page.locator('main > section').evaluateAll((sections) => sections.map((s) => s.id)),
    ['betriebsart', 'dateien', 'einrichtung'],
  );
  assert.match(
    await page.locator('#dateien .lead').textContent(),
    /sie liegen im Speicher dieses Browsers \(nur für diese Website\) und werden nirgends hochgeladen\.$/,
  );
  const cards = page.locator('#dateien .imp');
  assert.equal(await cards.count(), 2);
  await (async () => {
    const chooser = page.waitForEvent('filechooser');
    await cards.first().getByRole('button', { name: 'PDF auswählen' }).click();
    await (
      await chooser
    ).setFiles({ name: 'skript.pdf', mimeType: 'application/pdf', buffer: fixtures.skript });
  })();
  await cards.first().getByRole('button', { name: 'Vom Gerät entfernen' }).waitFor();
  assert.equal(await page.locator('#profil').count(), 0);
  assert.match(
    await page.getByRole('link', { name: 'Datenschutz' }).getAttribute('href'),
    /datenschutz$/,
  );
  assert.equal(
    await page.locator('[aria-current="page"]').evaluate((a) => a.getAttribute('aria-label')),
    'Einstellungen',
  );
  assert.deepEqual(errors, []);
  await context.close();
});

test(
  'screenshots of the wizard and the settings page',
  { skip: !process.env.PAGE_SHOTS },
  async () => {
    const steps = {};
    for (let step = 0; step < 6; step++) {
      steps[`schritt${step + 1}`] = async (page) => {
        const wizard = page.locator('dialog.setup');
        await wizard.waitFor();
        if (step > 0)
          await wizard.getByLabel('Ich habe den Hinweis gelesen und verstanden.').check();
        for (let i = 0; i < step; i++) await wizard.locator('footer button').last().click();
      };
    }
    const firstRun = {
      ...site,
      newPage: (options) => site.newPage({ ...options, firstRun: true }),
    };
    await photographPages(firstRun, process.env.PAGE_SHOTS, 'einstellungen', steps);
    await photographPages(site, process.env.PAGE_SHOTS, 'einstellungen', { seite: async () => {} });
  },
);
