import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';
import { findTypesetErrors } from './mathjax-harness.mjs';

const content = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend', 'content');

// The content modules are TypeScript; Vite's module runner loads them without the app's plugins.
async function load(file) {
  const { module } = await runnerImport(join(content, file), {
    configFile: false,
    logLevel: 'silent',
  });
  return module;
}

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
