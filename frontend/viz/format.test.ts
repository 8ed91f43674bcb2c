import { describe, expect, test } from 'vitest';
import {
  escapeHtml,
  formatExponential,
  formatNumber,
  formatSigned,
  shiftedX,
  matrixHtml,
  subscriptDigits,
  superscriptDigits,
  tupleText,
  vectorHtml,
} from './format';

describe('formatNumber', () => {
  const cases: [number, number | undefined, string][] = [
    [2.5, undefined, '2,5'],
    [-0.004, undefined, '0'],
    [-0.001, undefined, '0'],
    [-0, undefined, '0'],
    [3, undefined, '3'],
    [1 / 3, 3, '0,333'],
    [2 / 3, 3, '0,667'],
    [1234.5, undefined, '1234,5'],
    [-2.25, 1, '\u22122,2'], // halves towards +∞
    [2.25, 1, '2,3'],
    [-2.5, 0, '\u22122'],
    [2.5, 0, '3'],
    [1.005, 2, '1,01'], // the shown decimal is rounded, not its binary neighbour
    [2.675, 2, '2,68'],
    [0.1 + 0.2, 2, '0,3'],
    [0.96, 1, '1'],
    [9.995, 2, '10'],
    [-9.999, 2, '\u221210'],
    [1.5, 4, '1,5'],
    [100, 2, '100'],
    [1e21, 2, '1000000000000000000000'],
    [-1.5e22, 0, '\u221215000000000000000000000'],
    [1.7976931348623157e308, 2, '17976931348623157' + '0'.repeat(292)],
    [1e-7, 2, '0'],
    [1.23e-7, 9, '0,000000123'],
    [Math.SQRT2, 10, '1,4142135624'],
    [NaN, undefined, '–'],
    [Infinity, undefined, '∞'],
    [-Infinity, undefined, '\u2212∞'],
  ];
  test.each(cases)('%d with %s digits', (x, digits, want) => {
    expect(formatNumber(x, digits)).toBe(want);
  });
});

test.each([
  [-2, '(\u22122)'],
  [2, '2'],
  [-0.001, '0'],
  [-Infinity, '(\u2212∞)'],
])('formatSigned(%d)', (x, want) => {
  expect(formatSigned(x)).toBe(want);
});

test.each([
  [3.1e-16, 1, '3,1e-16'],
  [1e-4, 1, '1,0e-4'],
  [0.00123, 2, '1,23e-3'],
  [-4.4e-16, 1, '\u22124,4e-16'],
  [0, 1, '0'],
  [-0, 1, '0'],
  [NaN, 2, '–'],
])('formatExponential(%d, %d)', (x, d, want) => {
  expect(formatExponential(x, d)).toBe(want);
});

test.each([
  [1.5, '(x \u2212 1,5)'],
  [-2, '(x + 2)'],
  [0, 'x'],
  [-0.001, 'x'],
  [1 / 3, '(x \u2212 0,33)'],
  [-0, 'x'],
  [0.001, 'x'],
  [3, '(x \u2212 3)'],
  [-1.5, '(x + 1,5)'],
  [2.345, '(x \u2212 2,35)'],
])('shiftedX(%d)', (x0, want) => {
  expect(shiftedX(x0)).toBe(want);
});

test('shiftedX names another variable', () => {
  expect([shiftedX(0.5, 2, 'y'), shiftedX(-1.5, 2, 'y'), shiftedX(0, 2, 'y')]).toEqual([
    '(y \u2212 0,5)',
    '(y + 1,5)',
    'y',
  ]);
});

test('tuple, subscript and superscript texts', () => {
  expect(tupleText([1, 2.5, -3])).toBe('(1; 2,5; \u22123)');
  expect(subscriptDigits(12)).toBe('₁₂');
  expect(subscriptDigits('k10')).toBe('k₁₀');
  expect(superscriptDigits(10)).toBe('¹⁰');
  expect(superscriptDigits(-2)).toBe('⁻²');
});

test('HTML builders format numbers and pass other entries through', () => {
  expect(vectorHtml([1, '<i>t</i>'], 1)).toBe(
    '<span class="vec"><span>1</span><span><i>t</i></span></span>',
  );
  expect(
    matrixHtml(
      [
        [1, 2.25],
        [-1, 0],
      ],
      1,
    ),
  ).toBe(
    '<span class="mat" style="--cols:2"><span>1</span><span>2,3</span><span>\u22121</span><span>0</span></span>',
  );
  expect(escapeHtml('a<b & "c">')).toBe('a&lt;b &amp; &quot;c&quot;&gt;');
});
