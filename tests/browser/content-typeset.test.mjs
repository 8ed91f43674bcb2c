import assert from 'node:assert/strict';
import { test } from 'node:test';
import { loadFrontendModule } from '../../tools/frontend-module.mjs';
import { findTypesetErrors } from './mathjax-harness.mjs';

const load = (file) => loadFrontendModule(`content/${file}`);

test('every lead, explanation and typical mistake typesets without a MathJax error', async () => {
  const { courseChapters } = await load('course.ts');
  const { typicalMistakes } = await load('typical-mistakes.ts');
  const fragments = courseChapters.flatMap((chapter) => [
    { label: `${chapter.id} lead`, html: chapter.lead },
    ...chapter.topics.flatMap((topic) => [
      { label: `${topic.id} explain`, html: topic.explain },
      ...(typicalMistakes[topic.id] ?? []).map((html, i) => ({
        label: `${topic.id} mistake ${i + 1}`,
        html,
      })),
    ]),
  ]);
  assert.deepEqual(await findTypesetErrors(fragments), []);
  assert.equal(fragments.length, 8 + 63 + 138);
});
