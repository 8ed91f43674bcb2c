// The chapter page in the real window: the tool-row icons and the settings gear are drawn by the
// program itself, so they show on a machine without an emoji font, with their texts kept.
import assert from 'node:assert/strict';
import { mkdir, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { startHost, waitFor } from './host-session.mjs';

const artefacts = process.env.ZAHLENHAIN_ARTEFACTS ?? join(tmpdir(), 'zahlenhain-artefacts');

let host;

before(async () => {
  await mkdir(artefacts, { recursive: true });
  host = await startHost();
});

after(async () => {
  await host?.stop();
});

test('the tool rows of a chapter page show their icons beside their texts', async () => {
  const { session } = host;
  await session.run(`document.querySelector('header.appbar nav a[href$="visualisierungen"]').click();
    return true;`);
  await waitFor('the chapter overview', async () => {
    const found = await session.run(`return !!document.querySelector('a.chapter-card');`);
    return found.value;
  });
  await session.run(`document.querySelector('a.chapter-card').click(); return true;`);
  await waitFor('the first chapter, typeset', async () => {
    const done = await session.run(`const viz = document.querySelector('.viz');
      return !!viz?.querySelector('#mengen mjx-container') && !/\\\\\\(/.test(viz.textContent);`);
    return done.value;
  });

  const tools = (
    await session.run(`await document.fonts.ready;
      const box = (el) => { const r = el.getBoundingClientRect(); return [Math.round(r.width), Math.round(r.height)]; };
      const row = document.querySelector('#mengen .topic-tools');
      return {
        buttons: [...row.querySelectorAll('button')].map((b) => [b.textContent.trim(), box(b.querySelector('svg.icon'))]),
        gear: [document.querySelector('a.gear').textContent, box(document.querySelector('a.gear svg.icon'))],
      };`)
  ).value;
  const texts = tools.buttons.map(([text]) => text);
  assert.ok(texts.includes('📝 Notiz'), texts.join(' | '));
  assert.ok(texts.includes('↺ Zurücksetzen'), texts.join(' | '));
  for (const [text, [width, height]] of [...tools.buttons, tools.gear]) {
    assert.ok(width >= 12 && height >= 12, `${text}: icon of ${width} × ${height}`);
  }

  await session.run(`document.querySelector('#mengen').scrollIntoView(); return true;`);
  await writeFile(
    join(artefacts, 'chapter-icons.png'),
    Buffer.from(await session.screenshot(), 'base64'),
  );
});
