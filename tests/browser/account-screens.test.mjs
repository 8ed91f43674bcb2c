// The account screens in real Chromium over the built site, against the test server: signing up
// through the menu with an invitation, switching to offline and back with the learning state
// copied each way, the comment drawer with several profiles, comments full of markup and TeX
// tricks, and the administration page as a tutor and as an administrator.
// ACCOUNT_SHOTS=<folder> also photographs menu, chooser, privacy page, drawer and administration
// page, light and dark, on a desktop and a phone width.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { SEED_ADMIN, SEED_INVITES, startTestServer } from '../database/test-server.mjs';
import { useBuiltSite } from './built-site.mjs';

const site = useBuiltSite();
let server;
let names = 0;

before(async () => {
  server = await startTestServer();
});
after(async () => {
  await server?.close();
});

const uniqueName = (prefix) => `${prefix}${++names}`;
const MODE_KEY = 'zahlenhain:mode:v1';
const INVALID_ADDRESS = 'Bitte eine gültige Serveradresse eingeben.';

/**
 * A page of the site; with `online` its stored mode is the test server (as if chosen in the
 * settings before), set once, before the first page of the context runs, and in force once this
 * answers.
 */
async function open(
  path,
  { online = true, viewport = { width: 1280, height: 900 }, ...rest } = {},
) {
  const opened = await site.newPage({ viewport, ...rest });
  if (online) {
    await opened.context.addInitScript(
      ([key, url]) => {
        if (!localStorage.getItem(key))
          localStorage.setItem(key, JSON.stringify({ mode: 'online', url }));
      },
      [MODE_KEY, server.url],
    );
  }
  await opened.page.goto(site.url + path, { waitUntil: 'networkidle' });
  // The page starts offline until the account has read the stored mode.
  if (online) {
    await opened.page.waitForFunction(
      () => document.querySelector('.pm .dot')?.dataset.status !== 'offline',
    );
  }
  return opened;
}

const trigger = (page) => page.locator('.pm .trigger');
const panel = (page) => page.locator('.pm .panel');

/** Opens the account menu unless it is open. */
async function openMenu(page) {
  if ((await trigger(page).getAttribute('aria-expanded')) !== 'true') await trigger(page).click();
  await panel(page).waitFor();
}

/** Signs in (or, with a code, up) through the account menu and waits for the signed-in block. */
async function signInThroughMenu(page, name, password = 'geheim123', code = null) {
  await openMenu(page);
  await panel(page)
    .getByRole('tab', { name: code ? 'Neues Profil' : 'Anmelden' })
    .click();
  await panel(page).getByLabel('Name').fill(name);
  await panel(page).getByLabel('Passwort').fill(password);
  if (code) await panel(page).getByLabel('Einladungscode').fill(code);
  await panel(page).locator('form button.primary').click();
  await panel(page).getByText('Angemeldet als').waitFor();
}

/** A new profile with a role, signed in through the menu on the page of a context of its own. */
async function profilePage(path, role = 'mitglied', options = {}) {
  const name = uniqueName(options.prefix ?? role);
  const opened = await open(path, options);
  if (role === 'admin' && options.seeded) {
    await signInThroughMenu(opened.page, SEED_ADMIN.name, SEED_ADMIN.password);
    return { ...opened, name: SEED_ADMIN.name };
  }
  await signInThroughMenu(opened.page, name, 'geheim123', SEED_INVITES.open.code);
  if (role !== 'mitglied') {
    await server.root('UPDATE profile SET role = $role WHERE name = $name', { role, name });
    await opened.page.reload({ waitUntil: 'networkidle' });
    await trigger(opened.page).filter({ hasText: name }).waitFor();
  }
  return { ...opened, name };
}

async function rootRows(query, vars) {
  const [rows] = await server.root(query, vars);
  return rows;
}

/** Learns the first card of the trainer once with "Gewusst", the way a student does. */
async function learnOneCard(page) {
  await page.locator('header.appbar nav a[href$="karteikarten"]').click();
  await page.locator('.card .front .q').waitFor();
  await page.locator('h1').click();
  await page.keyboard.press('Space');
  await page.locator('.card.flipped').waitFor();
  await page.keyboard.press('2');
}

const chooser = (page) => page.locator('.mc');
async function applyMode(page, option) {
  await chooser(page).locator('label.opt', { hasText: option }).click();
  await chooser(page).getByRole('button', { name: 'Übernehmen' }).click();
  await chooser(page).locator('p.ok').waitFor();
  return chooser(page).locator('p.ok').textContent();
}

test('sign up through the menu with an invitation, switch to offline and back with copying, sign out', async () => {
  const { page, errors } = await open('einstellungen', { online: false });
  assert.equal(await trigger(page).textContent(), 'Offline');
  assert.equal(await trigger(page).locator('.dot').getAttribute('data-status'), 'offline');
  assert.equal(
    await chooser(page).getByRole('button').textContent(),
    'Aktiv',
    'nothing changed yet',
  );

  // The address as a student types it: host and port.
  await chooser(page).locator('label.opt', { hasText: 'Mit Server' }).click();
  const address = server.url.replace(/^ws:\/\//, '').replace(/\/rpc$/, '');
  await page.locator('#mc-url').fill(address);
  assert.equal(await chooser(page).locator('p.hint code').textContent(), server.url);
  assert.equal(await chooser(page).locator('p.warn').count(), 0);
  await chooser(page).getByRole('button', { name: 'Verbindung testen' }).click();
  await chooser(page).locator('p.ok').waitFor();
  assert.match(
    await chooser(page).locator('p.ok').textContent(),
    /^Server antwortet \(SurrealDB \d/,
  );
  await chooser(page).getByRole('button', { name: 'Übernehmen' }).click();
  await chooser(page).getByText('Online-Modus aktiv. Melde dich oben rechts an').waitFor();
  assert.equal(await chooser(page).locator('.acts button').textContent(), 'Aktiv');

  const name = uniqueName('Lernende');
  await signInThroughMenu(page, name, 'geheim123', SEED_INVITES.open.code);
  assert.equal(await trigger(page).textContent(), name);
  assert.equal(await panel(page).locator('.role').textContent(), 'Mitglied');
  assert.equal(await panel(page).locator('a.manage').count(), 1, 'no way to the administration');
  await trigger(page).click();
  await learnOneCard(page);
  await page.waitForFunction(
    () => document.querySelectorAll('.box .count')[1]?.textContent === '1',
  );
  const [profileId] = await rootRows('SELECT VALUE id FROM profile WHERE name = $name', { name });
  const onServer = () =>
    rootRows('SELECT card, box FROM progress WHERE owner = $id', { id: profileId });
  assert.equal((await onServer()).length, 1);
  assert.equal(await page.evaluate(() => localStorage.getItem('zahlenhain:progress:v1')), null);

  // To offline, copying the profile onto the device.
  await page.locator('a.gear').click();
  await chooser(page).locator('label.opt', { hasText: 'Nur auf diesem Gerät' }).click();
  const copy = chooser(page).locator('label.copy');
  assert.equal(
    (await copy.textContent()).trim(),
    `Meinen Lernstand aus dem Profil „${name}“ auf dieses Gerät kopieren`,
  );
  assert.equal(await copy.locator('input').isChecked(), true);
  await chooser(page).getByRole('button', { name: 'Übernehmen' }).click();
  await chooser(page).getByText('Offline-Modus aktiv. Alles bleibt auf diesem Gerät.').waitFor();
  assert.equal(await trigger(page).textContent(), 'Offline');
  const device = await page.evaluate(() =>
    JSON.parse(localStorage.getItem('zahlenhain:progress:v1')),
  );
  const [learned] = await onServer();
  assert.deepEqual(Object.keys(device), [learned.card]);
  assert.equal(device[learned.card].box, 2);

  // Learned once more on the device alone, then back online: the menu takes it over.
  await learnOneCard(page);
  await page.waitForFunction(
    () => Object.keys(JSON.parse(localStorage.getItem('zahlenhain:progress:v1'))).length === 2,
  );
  await page.locator('a.gear').click();
  assert.equal(
    await applyMode(page, 'Mit Server'),
    'Online-Modus aktiv. Melde dich oben rechts an oder lege ein Profil an.',
  );
  await signInThroughMenu(page, name);
  const takeOver = panel(page).getByRole('button', {
    name: /^Fortschritt dieses Browsers übernehmen/,
  });
  assert.equal(await takeOver.textContent(), 'Fortschritt dieses Browsers übernehmen (2 Karten)');
  await takeOver.click();
  await panel(page)
    .getByText('1 Karten übernommen. Lade die Karteikarten neu, um sie zu sehen.')
    .waitFor();
  assert.equal((await onServer()).length, 2);

  await panel(page).getByRole('button', { name: 'Abmelden' }).click();
  assert.equal(await trigger(page).textContent(), 'Profil');
  await panel(page).getByRole('tab', { name: 'Anmelden' }).waitFor();
  assert.equal(await page.evaluate(() => localStorage.getItem('zahlenhain:token')), null);
  assert.deepEqual(errors, []);
});

const drawerButton = (page) => page.locator('.chapter-tools button.trigger');
const drawer = (page) => page.locator('dialog.drawer');
const articles = (page) => drawer(page).locator('.list article');

async function openDrawer(page) {
  await drawerButton(page).click();
  await drawer(page).locator('.list, p.info').first().waitFor();
  await drawer(page).getByText('Lädt …').waitFor({ state: 'detached' });
}

async function writeComment(page, text) {
  const before = await articles(page).count();
  await drawer(page).getByLabel('Neuer Kommentar').fill(text);
  await drawer(page).getByRole('button', { name: 'Kommentieren' }).click();
  await page.waitForFunction(
    (count) => document.querySelectorAll('dialog.drawer .list article').length > count,
    before,
  );
}

test('the comment drawer on a chapter page with two profiles, an administrator, and offline', async () => {
  const ada = await profilePage('visualisierungen/kap3', 'mitglied', { prefix: 'Ada' });
  assert.equal(
    await drawerButton(ada.page).getAttribute('title'),
    '0 Kommentare zu diesem Kapitel',
  );
  await openDrawer(ada.page);
  assert.equal(
    await drawer(ada.page).getAttribute('aria-label'),
    'Kommentare zu Kapitel 3 · Lineare Gleichungssysteme und Matrizen',
  );
  assert.equal(
    await drawer(ada.page).getByText('Noch keine Kommentare zu diesem Kapitel.').count(),
    1,
  );
  const send = drawer(ada.page).getByRole('button', { name: 'Kommentieren' });
  await drawer(ada.page).getByLabel('Neuer Kommentar').fill('   ');
  assert.equal(await send.isDisabled(), true);
  await writeComment(ada.page, 'Gilt \\((AB)^{-1} = B^{-1}A^{-1}\\) immer?');
  const first = articles(ada.page).first();
  await first.locator('mjx-container').waitFor();
  assert.deepEqual(await first.locator('.acts button').allTextContents(), [
    'Bearbeiten',
    'Löschen',
  ]);
  assert.equal(await drawerButton(ada.page).locator('.badge').textContent(), '1');
  assert.equal(await drawerButton(ada.page).getAttribute('title'), '1 Kommentar zu diesem Kapitel');

  // Another member sees the comment and its count, but may neither edit nor delete it.
  const bo = await profilePage('visualisierungen/kap3', 'mitglied', { prefix: 'Bo' });
  assert.equal(await drawerButton(bo.page).locator('.badge').textContent(), '1');
  await openDrawer(bo.page);
  assert.equal(await articles(bo.page).first().locator('b').textContent(), ada.name);
  assert.equal(await articles(bo.page).first().locator('.acts').count(), 0);
  await writeComment(bo.page, 'Ja, für invertierbare A und B.');
  assert.deepEqual(await articles(bo.page).first().locator('.acts button').allTextContents(), [
    'Bearbeiten',
    'Löschen',
  ]);

  // Ada closes the drawer and opens it again, which loads the list anew, and edits hers.
  await drawer(ada.page).locator('button.x').click();
  await openDrawer(ada.page);
  // The list shown while it loads anew may still be the one from before Bo's comment.
  await articles(ada.page).nth(1).waitFor();
  assert.equal(await articles(ada.page).count(), 2);
  const adas = articles(ada.page).filter({ hasText: ada.name });
  await adas.getByRole('button', { name: 'Bearbeiten' }).click();
  await drawer(ada.page)
    .getByLabel('Kommentar bearbeiten')
    .fill('Gilt \\((AB)^{-1} = B^{-1}A^{-1}\\) für invertierbare Matrizen?');
  await adas.getByRole('button', { name: 'Speichern' }).click();
  await adas.locator('p.text', { hasText: 'für invertierbare Matrizen?' }).waitFor();

  // The administrator deletes another's comment, with a second click, but edits none.
  const admin = await profilePage('visualisierungen/kap3', 'admin', { seeded: true });
  await openDrawer(admin.page);
  const boByAdmin = articles(admin.page).filter({ hasText: bo.name });
  assert.deepEqual(await boByAdmin.locator('.acts button').allTextContents(), ['Löschen (Admin)']);
  await boByAdmin.getByRole('button', { name: 'Löschen (Admin)' }).click();
  await boByAdmin.getByRole('button', { name: 'Wirklich löschen?' }).click();
  await admin.page.waitForFunction(
    () => document.querySelectorAll('dialog.drawer .list article').length === 1,
  );
  assert.equal(await drawerButton(admin.page).locator('.badge').textContent(), '1');
  await admin.page.keyboard.press('Escape');
  assert.equal(await drawer(admin.page).evaluate((dialog) => dialog.open), false);

  // Offline: greyed, still opens with the note; online without a profile: the sign-in hint.
  const offline = await open('visualisierungen/kap3', { online: false });
  const locked = drawerButton(offline.page);
  assert.deepEqual(
    [
      await locked.getAttribute('aria-disabled'),
      await locked.getAttribute('title'),
      await locked.locator('.badge').count(),
    ],
    ['true', 'Kommentare gibt es nur im Online-Modus', 0],
  );
  await locked.click({ force: true });
  await drawer(offline.page).getByText('Betriebsart ändern →').waitFor();
  const guest = await open('visualisierungen/kap3');
  assert.equal(
    await drawerButton(guest.page).getAttribute('title'),
    'Kommentare (Anmeldung nötig)',
  );
  await drawerButton(guest.page).click();
  await drawer(guest.page).getByText('Melde dich oben rechts an').waitFor();
  for (const opened of [ada, bo, admin, offline, guest]) assert.deepEqual(opened.errors, []);
});

test('a comment with markup and TeX tricks renders inert, and so does a name with markup', async () => {
  const name = '<i>Mallory</i>';
  const opened = await open('visualisierungen/kap1');
  const { page } = opened;
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await signInThroughMenu(page, name, 'geheim123', SEED_INVITES.open.code);
  await openDrawer(page);
  const tricks = [
    '<b>fett</b> <img src=x onerror="window.__pwned=1"> <a href="javascript:window.__pwned=2">klick</a>',
    '\\(\\href{javascript:window.__pwned=3}{x}\\)',
    '\\(\\class{pm}{y}\\) \\(\\style{position:fixed;inset:0;background:red}{z}\\) \\(\\cssId{kap1}{w}\\)',
    '\\(\\require{html}\\href{javascript:window.__pwned=4}{v}\\)',
    '\\(\\mmlToken{mi}[href="javascript:window.__pwned=5" class="pm" style="position:fixed" id="kap1"]{t}\\)',
    '\\(\\unicode{x41}\\) \\(x^2\\)',
    '\\(\\smash{\\lower{10em}{\\rule{30em}{5em}}}\\)',
  ].join('\n');
  await writeComment(page, tricks);
  const comment = articles(page).first();
  await comment.locator('mjx-container').first().waitFor();
  await page.waitForTimeout(300);

  const found = await comment.evaluate((article) => ({
    elements: [...article.querySelectorAll('b, i, img, a, script, iframe')].map((e) => e.outerHTML),
    // MathJax's glyphs are <use> references to its own font cache ("#MJX-…"); nothing else links
    links: [...article.querySelectorAll('[href], [*|href]')]
      .map(
        (e) => e.getAttribute('href') ?? e.getAttributeNS('http://www.w3.org/1999/xlink', 'href'),
      )
      .filter((href) => !href?.startsWith('#MJX-')),
    classes: [...article.querySelectorAll('.pm, .mathjax_process')].length,
    styled: [...article.querySelectorAll('[style*="fixed"], [style*="red"]')].length,
    ids: [...article.querySelectorAll('[id]')].map((e) => e.id),
    chapterIds: document.querySelectorAll('#kap1').length,
    text: article.querySelector('p.text').textContent,
    name: article.querySelector('.head b').textContent,
    pwned: window.__pwned ?? null,
    // A formula drawn far below its own line must not cover (or take the clicks of) what lies
    // under the comment text
    coveredBelow: (() => {
      const text = article.querySelector('p.text');
      const box = text.getBoundingClientRect();
      const rule = [...text.querySelectorAll('rect')].at(-1).getBoundingClientRect();
      const x = Math.max(rule.left, box.left) + 4;
      const y = Math.max(rule.top, box.bottom) + 4;
      if (rule.bottom <= y || y >= innerHeight) return 'the rule does not reach below the text';
      return text.contains(document.elementFromPoint(x, y));
    })(),
  }));
  assert.equal(found.coveredBelow, false);
  // The author's name stands in a <b> of the drawer itself: that one is ours.
  assert.deepEqual(found.elements, [`<b>${name.replace(/</g, '&lt;').replace(/>/g, '&gt;')}</b>`]);
  assert.deepEqual(
    [found.links, found.classes, found.styled, found.ids, found.chapterIds, found.pwned],
    [[], 0, 0, [], 1, null],
  );
  assert.equal(found.name, name);
  assert.ok(found.text.includes('<b>fett</b> <img src=x'), found.text);
  await page.mouse.click(640, 450);
  assert.equal(await page.evaluate(() => window.__pwned ?? null), null);
  // The typesetter loaded no extension: only its one combined file came from the vendor folder.
  const extensions = requests.filter(
    (url) => url.includes('/vendor/mathjax/') && !url.endsWith('tex-svg.js'),
  );
  assert.deepEqual(extensions, []);
  assert.deepEqual(opened.errors, []);
});

const admin = (page) => page.locator('.vw');

test('the administration page as a tutor and as an administrator', async () => {
  const tutor = await profilePage('', 'tutor');
  await openMenu(tutor.page);
  await panel(tutor.page).getByRole('link', { name: 'Einladungscodes →' }).click();
  await admin(tutor.page).locator('form.new').waitFor();
  assert.equal(await panel(tutor.page).count(), 0, 'the link closed the menu');
  assert.equal(await tutor.page.title(), 'Verwaltung · Zahlenhain');
  assert.equal(await admin(tutor.page).locator('h1').textContent(), 'Einladungscodes');
  assert.equal(await admin(tutor.page).getByRole('heading', { name: 'Benutzer' }).count(), 0);

  await admin(tutor.page).getByLabel('Notiz (nur für dich)').fill('Lerngruppe Montag');
  await admin(tutor.page).getByLabel('Gültig').selectOption({ label: '7 Tage' });
  await admin(tutor.page).getByLabel('Registrierungen').selectOption({ label: '1' });
  await admin(tutor.page).getByRole('button', { name: 'Code erzeugen' }).click();
  const created = admin(tutor.page).locator('.created');
  const code = await created.locator('.code').textContent();
  assert.match(code, /^[A-HJKMNP-Z2-9]{4}-[A-HJKMNP-Z2-9]{4}-[A-HJKMNP-Z2-9]{4}$/);
  const text = await created.locator('pre').textContent();
  assert.ok(text.includes(`Adresse: ${server.url.slice('ws://'.length, -'/rpc'.length)}\n`), text);
  assert.ok(text.includes(`Einladungscode: ${code}\n`), text);
  assert.equal(await admin(tutor.page).getByLabel('Notiz (nur für dich)').inputValue(), '');
  const table = admin(tutor.page).locator('table').first();
  await table.locator('tbody tr').first().waitFor();
  assert.deepEqual(await table.locator('th').allTextContents(), [
    'Notiz',
    'erstellt',
    'gültig bis',
    'Registr.',
    'Status',
    '',
  ]);
  const row = table.locator('tbody tr').first();
  assert.equal(await row.locator('td').first().textContent(), 'Lerngruppe Montag');
  assert.equal(await row.locator('td.num').textContent(), '0 / 1');
  assert.equal(await row.locator('.st').textContent(), 'gültig');

  // The code works once, and the list says so.
  const invited = await open('');
  await signInThroughMenu(invited.page, uniqueName('Eingeladen'), 'geheim123', code);
  await tutor.page.reload({ waitUntil: 'networkidle' });
  await row.locator('.st', { hasText: 'aufgebraucht' }).waitFor();
  assert.equal(await row.locator('td.num').textContent(), '1 / 1');
  await row.getByRole('button', { name: 'Entfernen' }).click();
  await row.getByRole('button', { name: 'Wirklich?' }).click();
  await admin(tutor.page).getByText('Noch keine Einladungen.').waitFor();

  // A valid one is revoked with two clicks; the first falls back after 4 seconds.
  await admin(tutor.page).getByRole('button', { name: 'Code erzeugen' }).click();
  await created.locator('.code').filter({ hasNotText: code }).waitFor();
  const revoke = table.locator('tbody tr').first().locator('td.act button');
  await revoke.click();
  assert.equal(await revoke.textContent(), 'Wirklich?');
  await tutor.page.waitForTimeout(4300);
  assert.equal(await revoke.textContent(), 'Widerrufen');
  await revoke.click();
  await revoke.click();
  await table.locator('.st', { hasText: 'widerrufen' }).waitFor();
  await created.getByRole('button', { name: 'Schließen' }).click();
  assert.equal(await created.count(), 0);

  // The administrator sees every invitation with its maker, and the profiles.
  const boss = await profilePage('verwaltung', 'admin', { seeded: true });
  const page = boss.page;
  assert.equal(await admin(page).locator('h1').textContent(), 'Verwaltung');
  await admin(page).getByRole('heading', { name: 'Alle Einladungen' }).waitFor();
  const invites = admin(page).locator('table').first();
  await invites.locator('tbody tr').first().waitFor();
  assert.equal((await invites.locator('th').allTextContents())[1], 'von');
  assert.ok(
    (await invites.locator('tbody td:nth-child(2)').allTextContents()).includes(tutor.name),
  );

  const users = admin(page).locator('table').nth(1);
  const own = users.locator('tr', { hasText: '(du)' });
  assert.equal(await own.locator('select').isDisabled(), true);
  assert.equal(await own.locator('button').count(), 0);
  const victim = users.locator('tr', { hasText: tutor.name });
  assert.equal(await victim.getByLabel(`Rolle von ${tutor.name}`).inputValue(), 'tutor');
  await victim.getByLabel(`Rolle von ${tutor.name}`).selectOption('mitglied');
  await victim.getByRole('button', { name: 'Sperren' }).click();
  await victim.getByRole('button', { name: 'Entsperren' }).waitFor();
  assert.equal(await victim.getAttribute('class').then((c) => c.includes('blocked')), true);
  assert.deepEqual(
    await rootRows('SELECT role, blocked FROM profile WHERE name = $name', { name: tutor.name }),
    [{ role: 'mitglied', blocked: true }],
  );
  const remove = victim.locator('button.danger');
  await remove.click();
  assert.equal(await remove.textContent(), 'Mit allen Daten löschen?');
  await remove.click();
  await victim.waitFor({ state: 'detached' });
  assert.deepEqual(
    await rootRows('SELECT id FROM profile WHERE name = $name', { name: tutor.name }),
    [],
  );

  // A member is told who may; without a profile only the way to the settings is shown.
  const member = await profilePage('verwaltung', 'mitglied');
  await admin(member.page)
    .getByText(
      'Einladungscodes erzeugen dürfen Tutoren und Admins. Dein Profil hat die Rolle „Mitglied“.',
    )
    .waitFor();
  const offline = await open('verwaltung', { online: false });
  assert.equal(await admin(offline.page).locator('h1').textContent(), 'Einladungscodes');
  await admin(offline.page).getByRole('link', { name: 'Zu den Einstellungen' }).waitFor();
  for (const opened of [tutor, invited, boss, member, offline]) assert.deepEqual(opened.errors, []);
});

test('the privacy page', async () => {
  const { page, errors } = await open('datenschutz', { online: false });
  assert.equal(await page.title(), 'Datenschutz · Zahlenhain');
  assert.deepEqual(await page.locator('.ds h2').allTextContents(), [
    'Offline-Modus (Standard)',
    'Online-Modus',
    'Deine Möglichkeiten',
    'Verantwortlich',
  ]);
  await page
    .getByText(
      'Verantwortlich für den Server ist die Person, die ihn betreibt und dich zur Lerngruppe eingeladen hat.',
    )
    .waitFor();
  assert.equal(await page.locator('.contact').count(), 0);
  await page.getByRole('link', { name: 'Einstellungen → Profil löschen' }).click();
  await page.waitForURL(/einstellungen$/);
  assert.deepEqual(errors, []);
});

const SHOTS = process.env.ACCOUNT_SHOTS;

test('screens to look at', { skip: !SHOTS && 'ACCOUNT_SHOTS names no folder' }, async () => {
  mkdirSync(SHOTS, { recursive: true });
  for (const colorScheme of ['light', 'dark']) {
    for (const [device, viewport] of [
      ['desktop', { width: 1280, height: 900 }],
      ['phone', { width: 390, height: 844 }],
    ]) {
      const shot = (page, what) =>
        page.screenshot({ path: join(SHOTS, `${what}-${colorScheme}-${device}.png`) });
      const options = { viewport, colorScheme };
      const tutor = await profilePage('visualisierungen/kap2', 'tutor', {
        ...options,
        prefix: 'Tutorin',
      });
      await openMenu(tutor.page);
      await shot(tutor.page, 'menu-tutor');
      await trigger(tutor.page).click();
      await openDrawer(tutor.page);
      if ((await articles(tutor.page).count()) === 0) {
        await writeComment(
          tutor.page,
          'Ist \\(\\vec a \\times \\vec b\\) senkrecht auf \\(\\vec a\\) und \\(\\vec b\\)?\nUnd warum ist \\(|\\vec a \\times \\vec b| = |\\vec a|\\,|\\vec b|\\,\\sin\\varphi\\)?',
        );
        await writeComment(
          tutor.page,
          'Beim Spatprodukt auf S. 31 fehlt ein Vorzeichen, oder? <b>nicht fett</b>',
        );
      }
      await drawer(tutor.page).locator('.list mjx-container').first().waitFor();
      await shot(tutor.page, 'drawer');
      await tutor.context.close();

      const guest = await open('', options);
      await openMenu(guest.page);
      await panel(guest.page).getByRole('tab', { name: 'Neues Profil' }).click();
      await shot(guest.page, 'menu-signup');
      await guest.page.goto(site.url + 'einstellungen', { waitUntil: 'networkidle' });
      await chooseServer(guest.page, 'ws://lernen.example.org');
      await guest.page.screenshot({
        path: join(SHOTS, `chooser-${colorScheme}-${device}.png`),
        fullPage: true,
      });
      await guest.page.goto(site.url + 'datenschutz', { waitUntil: 'networkidle' });
      await guest.page.screenshot({
        path: join(SHOTS, `privacy-${colorScheme}-${device}.png`),
        fullPage: true,
      });
      await guest.context.close();

      const offline = await open('visualisierungen/kap2', { ...options, online: false });
      await openMenu(offline.page);
      await shot(offline.page, 'menu-offline');
      await trigger(offline.page).click();
      await drawerButton(offline.page).click({ force: true });
      await offline.page.waitForTimeout(400); // the drawer has slid in
      await shot(offline.page, 'drawer-offline');
      await offline.context.close();

      const firstRun = await open('', { ...options, online: false, firstRun: true });
      const wizard = firstRun.page.locator('dialog.setup');
      await wizard.getByLabel('Ich habe den Hinweis gelesen und verstanden.').check();
      for (const step of ['Weiter', "Los geht's"]) {
        await wizard.getByRole('button', { name: step }).click();
      }
      await chooseServer(firstRun.page, '');
      await wizard.getByRole('button', { name: 'Weiter' }).click();
      await wizard.getByText(INVALID_ADDRESS).waitFor();
      await shot(firstRun.page, 'wizard-mode');
      await firstRun.context.close();

      const boss = await profilePage('verwaltung', 'admin', { ...options, seeded: true });
      await trigger(boss.page).click();
      await admin(boss.page).getByRole('button', { name: 'Code erzeugen' }).click();
      await admin(boss.page).locator('.created').waitFor();
      await admin(boss.page).locator('table').nth(1).locator('tbody tr').first().waitFor();
      await boss.page.screenshot({
        path: join(SHOTS, `admin-${colorScheme}-${device}.png`),
        fullPage: true,
      });
      await boss.context.close();
    }
  }
});

/** The chooser with "Mit Server" chosen and an address typed. */
async function chooseServer(page, address) {
  await chooser(page).locator('label.opt', { hasText: 'Mit Server' }).click();
  await page.locator('#mc-url').fill(address);
}
