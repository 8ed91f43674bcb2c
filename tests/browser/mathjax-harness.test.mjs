import assert from 'node:assert/strict';
import { test } from 'node:test';
import { findTypesetErrors } from './mathjax-harness.mjs';

test('the harness tells good TeX from an unknown control word', async () => {
  const failed = await findTypesetErrors([
    { label: 'good', html: '<p>\\(\\frac{1}{2}\\lt x\\)</p>' },
    { label: 'bad', html: '<p>\\(\\nosuchcommand x\\)</p>' },
  ]);
  assert.deepEqual(
    failed.map((f) => f.label),
    ['bad'],
  );
});
