import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';
import { findTypesetErrors } from './mathjax-harness.mjs';

const deckModule = join(
  dirname(fileURLToPath(import.meta.url)),
  '..',
  '..',
  'frontend',
  'cards',
  'flashcard-deck.ts',
);

test('every built-in card typesets without a MathJax error', async () => {
  // The deck module is TypeScript; Vite's module runner loads it without the app's plugins.
  const { module } = await runnerImport(deckModule, { configFile: false, logLevel: 'silent' });
  const fragments = module.builtinCards.flatMap((card) => [
    { label: `${card.id} Frage`, html: `<p>${card.q}</p>` },
    { label: `${card.id} Antwort`, html: card.a },
  ]);
  assert.ok(fragments.length > 0);
  assert.deepEqual(await findTypesetErrors(fragments), []);
});
