// One study round in the real window, then the window is closed and opened again on the same
// data folders: the boxes the round moved the cards into are still there.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { exitCode, startHost, waitFor } from './host-session.mjs';

/** Moves to the flashcard page the way a student does, through the app bar; answers the first question. */
async function openTrainer(session) {
  await session.run(`document.querySelector('header.appbar nav a[href$="karteikarten"]').click();`);
  return waitFor('the first card', async () => {
    const shown = await session
      .run(`return document.querySelector('.card .front .q')?.textContent ?? '';`)
      .catch(() => ({ value: '' }));
    return shown.value;
  });
}

const studyRound = `
  const settle = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  const button = (text) =>
    [...document.querySelectorAll('button')].find((b) => b.textContent.trim().startsWith(text));
  button('1 Grundlagen').click();
  await settle();
  const size = document.querySelector('label.size select');
  size.value = '10';
  size.dispatchEvent(new Event('change', { bubbles: true }));
  await settle();
  for (let card = 0; card < 10; card++) {
    button('Antwort zeigen').click();
    await settle();
    button('✓ Gewusst').click();
    await settle();
  }
  return document.querySelector('.block.done h2')?.textContent;`;

const boxes = `return [...document.querySelectorAll('.box .count')].map((count) => count.textContent);`;

describe('flashcards in the desktop window', () => {
  let home;

  before(async () => {
    home = await mkdtemp(join(tmpdir(), 'zahlenhain-cards-'));
  });

  after(async () => {
    await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  });

  test('a study round, and its progress after the window was closed and opened again', async () => {
    const first = await startHost(undefined, { home, recordExit: true });
    try {
      assert.ok(await openTrainer(first.session));
      assert.equal((await first.session.run(studyRound)).value, 'Runde geschafft');
      // the boxes of chapter 1, the chip the round was studied under
      assert.deepEqual((await first.session.run(boxes)).value, ['16', '10', '0', '0', '0']);
      await first.session.closeWindow().catch(() => {});
      const code = await exitCode(home);
      assert.equal(code, '0');
    } finally {
      await first.stop();
    }

    const second = await startHost(undefined, { home });
    try {
      assert.ok(await openTrainer(second.session));
      assert.deepEqual((await second.session.run(boxes)).value, ['231', '10', '0', '0', '0']);
      const stored = await second.session.run(
        `return Object.values(JSON.parse(localStorage.getItem('zahlenhain:progress:v1'))).map((p) => p.box);`,
      );
      assert.deepEqual(stored.value, Array(10).fill(2));
    } finally {
      await second.stop();
    }
  });
});
