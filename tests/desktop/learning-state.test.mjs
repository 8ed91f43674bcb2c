// The first start and the backup in the real window: on fresh data folders the setup wizard
// opens and can be finished for good, and a backup offered for download on the learning-status
// page lands as a file that holds the learning state.
import assert from 'node:assert/strict';
import { mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { startHost, waitFor } from './host-session.mjs';

const artefacts = process.env.ZAHLENHAIN_ARTEFACTS ?? join(tmpdir(), 'zahlenhain-artefacts');

let host;

before(async () => {
  await mkdir(artefacts, { recursive: true });
  host = await startHost(undefined, { firstRun: true });
});

after(async () => {
  await host?.stop();
});

const value = async (script) => (await host.session.run(script)).value;

test('the first start opens the setup wizard, which "Später einrichten" ends for good', async () => {
  await waitFor('the setup wizard', () =>
    value(`return !!document.querySelector('dialog.setup')?.open;`),
  );
  assert.equal(
    await value(`return document.querySelector('dialog.setup h2').textContent;`),
    'Hinweis zu den Inhalten',
  );
  await writeFile(
    join(artefacts, 'setup-wizard.png'),
    Buffer.from(await host.session.screenshot(), 'base64'),
  );
  await value(`
    const wizard = document.querySelector('dialog.setup');
    wizard.querySelector('input[type="checkbox"]').click();
    await new Promise(requestAnimationFrame);
    [...wizard.querySelectorAll('button')].find((b) => b.textContent === 'Später einrichten').click();
    return true;`);
  await waitFor('the wizard to close', () =>
    value(`return !document.querySelector('dialog.setup').open;`),
  );
  assert.equal(await value(`return localStorage.getItem('zahlenhain:setup:v1');`), 'fertig');
});

test('a backup offered for download on the learning-status page lands as a file', async () => {
  const reviewed = new Date().toISOString();
  await value(`
    localStorage.setItem('zahlenhain:progress:v1', JSON.stringify({ '2.7 Kreuzprodukt#2': { box: 4, reviewed: '${reviewed}' } }));
    localStorage.setItem('zahlenhain:notes:v1', JSON.stringify({ 'topic:mengen': { text: 'Venn', updated: '${reviewed}' } }));
    document.querySelector('header.appbar nav a[href$="profil"]').click();
    return true;`);
  await waitFor('the learning-status page', () =>
    value(
      `return [...document.querySelectorAll('button')].some((b) => b.textContent === 'Sicherung herunterladen');`,
    ),
  );
  await value(`[...document.querySelectorAll('button')].find((b) => b.textContent === 'Sicherung herunterladen').click();
    return true;`);
  const file = await waitFor('the backup file', async () => {
    const names = await readdir(host.downloads).catch(() => []);
    const name = names.find((entry) => /^zahlenhain-browser-\d{4}-\d{2}-\d{2}\.json$/.test(entry));
    if (!name) return null;
    // the name shows before the last bytes are in
    const text = await readFile(join(host.downloads, name), 'utf8');
    return text.endsWith('}') ? text : null;
  });
  const backup = JSON.parse(file);
  assert.equal(backup.app, 'Zahlenhain');
  assert.deepEqual(backup.progress, { '2.7 Kreuzprodukt#2': { box: 4, reviewed } });
  assert.equal(backup.notes['topic:mengen'].text, 'Venn');
  assert.deepEqual(await value(`return location.pathname.endsWith('profil');`), true);
  await writeFile(
    join(artefacts, 'learning-state.png'),
    Buffer.from(await host.session.screenshot(), 'base64'),
  );
});
