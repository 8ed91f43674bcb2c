import { describe, expect, test } from 'vitest';
import { curves, decompose, divide, partialbruchReadout, readList, rootText } from './partialbruch';

const readout = (num: string, k: number, roots: string) =>
  partialbruchReadout(decompose(readList(num), k, readList(roots)));

describe('the three presets, word for word where the topic quotes them', () => {
  test('skript: (2x + 3) / (2x² − 10x + 12) = −3,5/(x − 2) + 4,5/(x − 3)', () => {
    expect(readout('2, 3', 2, '2, 3')).toBe(
      '<p class="big">f(x) = (2x + 3) / (2x² − 10x + 12)</p>' +
        '<p>Zuhaltemethode: Aᵢ = Rest(xᵢ) / (2 · ∏ⱼ≠ᵢ (xᵢ − xⱼ))</p>' +
        '<p class="big c-green">f(x) = −3,5 · 1/(x − 2) + 4,5 · 1/(x − 3)</p>' +
        '<p>∫ f dx = −3,5 · ln|x − 2| + 4,5 · ln|x − 3| + c</p>',
    );
  });

  test('drei: a negative residue folds "+ −" into "−"', () => {
    expect(readout('1, 0, 1', 1, '-1, 1, 2')).toContain(
      '<p class="big c-green">f(x) = 0,3333 · 1/(x + 1) − 1 · 1/(x − 1) + 1,6667 · 1/(x − 2)</p>',
    );
  });

  test('division: quotient 4x − 9, remainder 20x − 19 first', () => {
    const html = readout('4, -5, 3, -1', 1, '1, -2');
    expect(html).toContain(
      '<p>Zählergrad ≥ Nennergrad, erst Polynomdivision: Quotient <b>4x − 9</b>, Rest 20x − 19</p>',
    );
    expect(html).toContain(
      '<p class="big c-green">f(x) = 4x − 9 + 0,3333 · 1/(x − 1) + 19,6667 · 1/(x + 2)</p>',
    );
    expect(html).toContain(
      '<p>∫ f dx = ∫(4x − 9) dx + 0,3333 · ln|x − 1| + 19,6667 · ln|x + 2| + c</p>',
    );
  });
});

test.each([
  // numerator, factor, roots, what the readout starts with
  ['2, 3', 2, '1, 1', 'Mehrfache Nullstelle: Dann braucht man den Ansatz'],
  ['2, 3', 2, '1; 1,0', 'Mehrfache Nullstelle'],
  ['', 2, '2, 3', 'Zähler-Koeffizienten und Nenner-Nullstellen eingeben.'],
  ['2, 3', 2, 'a, b', 'Zähler-Koeffizienten und Nenner-Nullstellen eingeben.'],
])('%j / %d·∏ at %j: the warning "%s…" alone', (num, k, roots, words) => {
  const html = readout(num, k, roots);
  expect(html).toMatch(/^<p><span class="pill warn">[^<]*<\/span><\/p>$/);
  expect(html).toContain(words);
});

test('a factor 0 counts as 1; a root at 0 is written x', () => {
  expect(readout('1', 0, '0, 1')).toContain('f(x) = (1) / (x² − x)');
  expect([rootText(0), rootText(-2.5), rootText(3)]).toEqual(['x', 'x + 2,5', 'x − 3']);
});

test('the division leaves P = Q·D + R, and the recombined sum is f away from the poles', () => {
  expect(divide([4, -5, 3, -1], [1, 1, -2])).toEqual({ Q: [4, -9], R: [20, -19] });
  expect(divide([2, 3], [2, -10, 12])).toEqual({ Q: [], R: [2, 3] });
  const d = decompose([4, -5, 3, -1], 1, [1, -2]);
  if (typeof d === 'string') throw new Error(d);
  const c = curves(d);
  for (const x of [-3, 0, 0.5, 4]) expect(c.sum(x)).toBeCloseTo(c.f(x), 10);
});

test('lists read leading numbers between commas, semicolons and blanks', () => {
  expect(readList(' 4, -5;3  −1 x 2cm')).toEqual([4, -5, 3, -1, 2]);
});
