import assert from 'node:assert/strict';
import { test } from 'node:test';
import { loadFrontendModule } from '../../tools/frontend-module.mjs';
import { findTypesetErrors } from './mathjax-harness.mjs';

test('every built-in card typesets without a MathJax error', async () => {
  const module = await loadFrontendModule('cards/flashcard-deck.ts');
  const fragments = module.builtinCards.flatMap((card) => [
    { label: `${card.id} Frage`, html: `<p>${card.q}</p>` },
    { label: `${card.id} Antwort`, html: card.a },
  ]);
  assert.ok(fragments.length > 0);
  assert.deepEqual(await findTypesetErrors(fragments), []);
});
