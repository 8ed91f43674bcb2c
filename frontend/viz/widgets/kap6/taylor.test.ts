import { describe, expect, test } from 'vitest';
import {
  coefficients,
  coefficientText,
  expansionPoint,
  polynomialText,
  taylorFunctions,
  taylorReadout,
  taylorValue,
} from './taylor';

const fn = (label: string) => {
  const found = taylorFunctions.find((t) => t.label === label);
  if (!found) throw new Error(`no function ${label}`);
  return found;
};
const head = (label: string, n: number, x0: number) =>
  taylorReadout(fn(label), n, x0)
    .split('</p>')[0]
    .replace(/^<p[^>]*>/, '');

describe('the readout', () => {
  test('start: eˣ with n = 3 about 0, and the error 0,051615 at x = 1', () => {
    expect(taylorReadout(fn('eˣ'), 3, 0)).toBe(
      '<p class="big c-red">T₃(x) = 1 + x + 0,5x² + 0,1667x³</p>' +
        '<p>Koeffizienten f⁽ᵏ⁾(x₀)/k!: 1, 1, 0,5, 0,1667</p>' +
        '<p>Fehler bei x = x₀ + 1 = 1: |f − Tₙ| = <b>0,051615</b></p>' +
        '<p class="c-muted">eˣ: konvergiert für alle x</p>',
    );
  });

  test.each([
    // function, degree, slider x₀, polynomial head
    ['sin x', 2, 0, 'T₂(x) = x'],
    ['sin x', 3, 0, 'T₃(x) = x − 0,1667x³'],
    ['cos x', 4, 0, 'T₄(x) = 1 − 0,5x² + 0,0417x⁴'],
    ['cos x', 0, 0, 'T₀(x) = 1'],
    ['sin x', 0, 0, 'T₀(x) = 0'],
    ['ln(1 + x)', 3, 0, 'T₃(x) = x − 0,5x² + 0,3333x³'],
    // a point right of 0 and one left of it
    ['eˣ', 1, 1, 'T₁(x) = 2,7183 + 2,7183(x − 1)'],
    ['1/(1 − x)', 2, -1, 'T₂(x) = 0,5 + 0,25(x + 1) + 0,125(x + 1)²'],
    // the expansion point stays at most 0,8 whatever the slider shows; degree 12 from "T_"
    ['1/(1 − x)', 1, 2, 'T₁(x) = 5 + 25(x − 0,8)'],
    [
      '1/(1 − x)',
      12,
      0,
      'T_12(x) = 1 + x + x² + x³ + x⁴ + x⁵ + x⁶ + x⁷ + x⁸ + x⁹ + x^10 + x^11 + x^12',
    ],
    ['ln(1 + x)', 1, -2, 'T₁(x) = −1,6094 + 5(x + 0,8)'],
  ])('%s, n = %d, slider at %d: %s', (label, n, x0, text) => {
    expect(head(label, n, x0)).toBe(text);
  });

  test('the clamped point also sets the error place and the coefficients', () => {
    expect(taylorReadout(fn('1/(1 − x)'), 1, 2)).toContain(
      '<p>Koeffizienten f⁽ᵏ⁾(x₀)/k!: 5, 25</p><p>Fehler bei x = x₀ + 1 = 1,8: |f − Tₙ| = <b>31,25</b></p>',
    );
    expect(taylorReadout(fn('1/(1 − x)'), 3, 0)).toContain('|f − Tₙ| = <b>∞</b>');
  });
});

test('small coefficients keep two significant digits instead of reading 0', () => {
  expect(head('eˣ', 8, 0)).toBe(
    'T₈(x) = 1 + x + 0,5x² + 0,1667x³ + 0,0417x⁴ + 0,0083x⁵ + 0,0014x⁶ + 0,0002x⁷ + 0,000025x⁸',
  );
  expect([0, -2.48e-5, 7.6e-13, 0.5].map(coefficientText)).toEqual([
    '0',
    '−0,000025',
    '0,00000000000076',
    '0,5',
  ]);
  // degree 15 keeps its last term 1/15!; sin's missing even powers (about 10⁻¹⁷) are zeros
  expect(head('eˣ', 15, 0)).toMatch(/ \+ 0,00000000000076x\^15$/);
  expect(coefficients(fn('sin x'), 4, 0)).toEqual([0, 1, 0, -1 / 6, 0]);
});

test('coefficients, the polynomial and its value', () => {
  const cs = coefficients(fn('eˣ'), 3, 0);
  expect(cs).toEqual([1, 1, 0.5, 1 / 6]);
  expect(taylorValue(cs, 0, 1)).toBeCloseTo(8 / 3, 12);
  expect(taylorValue([1, 2], 1, 3)).toBe(5);
  expect(polynomialText([0, -1, 0], 0)).toBe('−x');
  expect(polynomialText([0, 0], 0)).toBe('0');
  expect(expansionPoint(fn('ln(1 + x)'), -2)).toBe(-0.8);
});
