import { expect, test } from 'vitest';
import { formatPolynomial, hornerEval, polyMultiply } from './polynomial';

test.each([
  [[1, 0, -2.5, 1], 'x', 3, 'x³ \u2212 2,5x + 1'],
  [[-1, 0, 0], 'x', 3, '\u2212x²'],
  [[0, 0], 'x', 3, '0'],
  [[1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], 'x', 3, 'x^10'],
  [[2, -1], 't', 3, '2t \u2212 1'],
  [[1e-13, 1 / 3], 'x', 2, '0,33'],
  [[-1], 'x', 3, '\u22121'],
  [[1, 3e-4, -2e-4], 'x', 3, 'x²'],
  [[1e-4, 0], 'x', 3, '0'],
])('formatPolynomial(%j)', (coeffs, name, digits, want) => {
  expect(formatPolynomial(coeffs, name, digits)).toBe(want);
});

test('Horner and multiplication agree', () => {
  expect(hornerEval([1, 0, -2], 3)).toBe(7);
  expect(hornerEval([], 3)).toBe(0);
  const p = [1, -1];
  const q = [1, 1, 1];
  expect(polyMultiply(p, q)).toEqual([1, 0, 0, -1]);
  expect(hornerEval(polyMultiply(p, q), 2)).toBe(hornerEval(p, 2) * hornerEval(q, 2));
  expect(polyMultiply([], q)).toEqual([]);
});
