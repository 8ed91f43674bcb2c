import assert from 'node:assert/strict';
import { test } from 'node:test';
import { findTypesetErrors } from './mathjax-harness.mjs';

test('the harness tells good TeX from an unknown control word and an extension word', async () => {
  const failed = await findTypesetErrors([
    { label: 'good', html: '<p>\\(\\frac{1}{2}\\lt x\\)</p>' },
    { label: 'bad', html: '<p>\\(\\nosuchcommand x\\)</p>' },
    // the app loads no extension, so a word only an extension defines must fail here too
    { label: 'extension', html: '<p>\\(\\cancel{x}\\)</p>' },
  ]);
  assert.deepEqual(
    failed.map((f) => f.label),
    ['bad', 'extension'],
  );
});
