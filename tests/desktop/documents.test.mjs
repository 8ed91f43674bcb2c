// A lecture PDF in the real window: dropped on the import card, checked by PDF.js (worker, fonts
// and decoders from the embedded files, under the page's policy), written through the bridge
// into "dokumente" of the app-data folder, and still there when the window opens again.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { loadFrontendModule } from '../../tools/frontend-module.mjs';
import { startHost, waitFor } from './host-session.mjs';

const automationBinary = process.env.ZAHLENHAIN_AUTOMATION_BINARY;
const artefacts = process.env.ZAHLENHAIN_ARTEFACTS ?? join(tmpdir(), 'zahlenhain-artefacts');
const identifier = 'de.mathlern.zahlenhain';
const ORIGIN = 'zahlenhain://localhost/';

if (!automationBinary) {
  throw new Error('run through CTest: it names the host binaries in the environment');
}

/** Drops a file made of the base64 bytes onto the element, as a real drag would. */
const dropScript = `
  const [data, name, selector] = arguments;
  const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
  const transfer = new DataTransfer();
  transfer.items.add(new File([bytes], name, { type: 'application/pdf' }));
  const target = document.querySelector(selector);
  for (const type of ['dragenter', 'dragover', 'drop']) {
    target.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }
  return bytes.length;`;

/** Size, state and whether any pixel is dark, of the first drawn clip in the vektoren panel. */
const clipScript = `
  const canvas = document.querySelector('#vektoren .clip.ok canvas');
  if (!canvas) return null;
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let dark = 0;
  for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] < 600) dark++;
  return { width: canvas.width, height: canvas.height, dark, label: canvas.ariaLabel };`;

let home;
let fixture;

before(async () => {
  await mkdir(artefacts, { recursive: true });
  const { editionFixture } = await loadFrontendModule('documents/testing/fixture-pdf.ts');
  fixture = Buffer.from(await editionFixture('et', { padBytes: 5_000_000 }));
  home = await mkdtemp(join(tmpdir(), 'zahlenhain-e2e-'));
});

after(async () => {
  if (home) await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
});

/** The host on the shared home, showing the vektoren topic of chapter 2 with its exercises. */
async function openChapterTwo() {
  const host = await startHost(automationBinary, { home });
  const { session } = host;
  await session.navigate(`${ORIGIN}visualisierungen/kap2`);
  await waitFor('chapter 2 to hydrate', async () => {
    const state = await session.run(
      `return 'sveltekit:history' in (history.state ?? {}) && !!document.querySelector('#vektoren');`,
    );
    return state.value;
  });
  // A click that comes before the page has hydrated does nothing, so it is repeated until the
  // panel is there.
  await waitFor('the exercises panel', async () => {
    const opened = await session.run(`
      const panel = () => document.querySelector('#vektoren .ex-extra');
      if (!panel()) document.querySelector('#vektoren .topic-tools button[aria-expanded]').click();
      await new Promise(requestAnimationFrame);
      panel()?.scrollIntoView();
      return panel() !== null;`);
    return opened.value;
  });
  return host;
}

/** The value of a page script; its error fails the test. */
async function run(session, source, ...values) {
  const outcome = await session.run(source, ...values);
  if (outcome.error) throw new Error(outcome.error);
  return outcome.value;
}

test('an exercise sheet dropped on the card lands in "dokumente", survives reopening and renders clips', async () => {
  assert.ok(fixture.length > 5_000_000, 'the fixture is a 5 MB file');
  let host = await openChapterTwo();
  try {
    const { session } = host;
    await session.run(`document.querySelector('#vektoren .doc-missing').click(); return true;`);
    const dropped = await session.run(
      dropScript,
      fixture.toString('base64'),
      'et.pdf',
      'dialog.doc .imp',
    );
    assert.equal(dropped.value, fixture.length);
    const message = await waitFor(
      'the import to finish',
      async () =>
        (
          await session.run(
            `return document.querySelector('dialog.doc [role="status"], dialog.doc [role="alert"]')?.textContent ?? null;`,
          )
        ).value,
      60000,
    );
    assert.equal(message, '✓ Die Datei wurde verändert gespeichert, der Inhalt passt aber.');
    const stored = await readFile(join(home, 'data', identifier, 'dokumente', 'uebungen-et.pdf'));
    assert.ok(stored.equals(fixture), 'the stored file is the dropped file, byte for byte');

    const closed =
      await session.run(`document.querySelector('dialog.doc > .content > .actions button').click();
      return !document.querySelector('dialog.doc').open;`);
    assert.equal(closed.value, true);
    const clip = await waitFor(
      'a clip to be drawn',
      async () => (await session.run(clipScript)).value,
      60000,
    );
    assert.equal(clip.label, 'Aufgabe 1.5 a), Seite 5');
    assert.ok(clip.width > 400 && clip.height > 20, `clip ${clip.width} × ${clip.height}`);
    assert.ok(clip.dark > 0, 'the clip shows the lines of the page');
    await session.run('await document.fonts.ready; return true;');
    await writeFile(
      join(artefacts, 'documents.png'),
      Buffer.from(await session.screenshot(), 'base64'),
    );
  } finally {
    await host.stop();
  }

  host = await openChapterTwo();
  try {
    const clip = await waitFor(
      'the stored sheet to be found',
      async () => (await host.session.run(clipScript)).value,
      // Reading 5 MB back through the bridge, opening and drawing, on a machine busy with CI.
      60000,
    );
    assert.ok(clip.dark > 0);
    const missing = await host.session.run(
      `return document.querySelectorAll('.doc-missing').length;`,
    );
    assert.equal(missing.value, 0);
  } finally {
    await host.stop();
  }
});
