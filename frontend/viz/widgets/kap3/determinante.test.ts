import { expect, test } from 'vitest';
import {
  cellMark,
  det3,
  DET_PRESETS,
  determinanteReadout,
  SARRUS_TERMS,
  schemeCell,
  termText,
} from './determinante';

test('"Bsp. 1": the six terms, Sarrus 3 and Laplace 3, regular', () => {
  const a = DET_PRESETS.a;
  expect(SARRUS_TERMS.map((t) => termText(a, t))).toEqual([
    '+ a₁₁a₂₂a₃₃ = +(1·2·2) = 4',
    '+ a₁₂a₂₃a₃₁ = +(2·4·2) = 16',
    '+ a₁₃a₂₁a₃₂ = +(3·1·1) = 3',
    '− a₁₃a₂₂a₃₁ = −(3·2·2) = −12',
    '− a₁₁a₂₃a₃₂ = −(1·4·1) = −4',
    '− a₁₂a₂₁a₃₃ = −(2·1·2) = −4',
  ]);
  expect(determinanteReadout(a)).toBe(
    '<p class="big">Sarrus: det A = <b>3</b></p>' +
      '<p>Laplace, 1. Spalte: 1·(0) − 1·(1) + 2·(2) = 3</p>' +
      '<p><span class="pill ok">det ≠ 0: A ist regulär (invertierbar)</span></p>',
  );
});

test('"Bsp. 2 (det 0)": singular, with negative factors in parentheses', () => {
  const b = DET_PRESETS.b;
  expect(det3(b)).toBe(0);
  expect(termText(b, SARRUS_TERMS[0])).toBe('+ a₁₁a₂₂a₃₃ = +(1·(−2)·2) = −4');
  expect(determinanteReadout(b)).toBe(
    '<p class="big">Sarrus: det A = <b>0</b></p>' +
      '<p>Laplace, 1. Spalte: 1·(−10) − 1·(−4) + 1·(6) = 0</p>' +
      '<p><span class="pill bad">det = 0: A ist singulär, Zeilen bzw. Spalten sind linear abhängig</span></p>',
  );
});

test.each([
  ['the identity', [1, 0, 0, 0, 1, 0, 0, 0, 1], 1],
  ['two equal rows', [1, 2, 3, 1, 2, 3, 2, 1, 2], 0],
  ['a triangular matrix', [2, 5, -7, 0, -3, 4, 0, 0, 0.5], -3],
  ['negative zeros typed', [-0, 0, 0, 0, -0, 0, 0, 0, -0], 0],
])('%s has det %s, by Sarrus and by Laplace alike', (_, a, det) => {
  expect(det3(a)).toBeCloseTo(det, 12);
  const html = determinanteReadout(a);
  expect(html.match(/= (−?[\d,]+)<\/p>/)?.[1]).toBe(html.match(/<b>(.*?)<\/b>/)?.[1]);
  expect(html.replace(/<[^>]*>/g, ' ')).not.toMatch(/−0(?![,\d])/);
});

test('the scheme repeats the first two columns, and a lit term marks exactly its cells', () => {
  const a = DET_PRESETS.a;
  expect([0, 1, 2, 3, 4].map((c) => schemeCell(a, 1, c))).toEqual(['1', '2', '4', '1', '2']);
  const marked = (t: number) =>
    [0, 1, 2].flatMap((r) =>
      [0, 1, 2, 3, 4].flatMap((c) =>
        cellMark(SARRUS_TERMS[t], r, c) ? [`${r}-${c}:${cellMark(SARRUS_TERMS[t], r, c)}`] : [],
      ),
    );
  expect(marked(1)).toEqual(['0-1:pos', '1-2:pos', '2-3:pos']);
  expect(marked(5)).toEqual(['0-4:neg', '1-3:neg', '2-2:neg']);
  expect(cellMark(null, 0, 0)).toBe('');
});
