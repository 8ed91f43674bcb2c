// Polynomials as coefficient lists, highest power first: [1, 0, −2] is x² − 2.
import { formatNumber, MINUS, superscriptDigits } from './format';

/** Coefficients smaller than this count as zero in the text. */
const ZERO_COEFF = 1e-12;

function powerText(name: string, power: number): string {
  if (power === 0) return '';
  if (power === 1) return name;
  return power <= 9 ? name + superscriptDigits(power) : `${name}^${power}`;
}

export function formatPolynomial(coeffs: readonly number[], name = 'x', digits = 3): string {
  let text = '';
  coeffs.forEach((c, i) => {
    if (Math.abs(c) < ZERO_COEFF) return;
    const power = coeffs.length - 1 - i;
    const rounded = formatNumber(Math.abs(c), digits);
    // A coefficient that rounds away would read as a term "0x"; it is left out like an exact zero.
    if (rounded === '0') return;
    const magnitude = Math.abs(c) === 1 && power >= 1 ? '' : rounded;
    const term = magnitude + powerText(name, power);
    if (text === '') text = (c < 0 ? MINUS : '') + term;
    else text += (c < 0 ? ` ${MINUS} ` : ' + ') + term;
  });
  return text === '' ? '0' : text;
}

export function hornerEval(coeffs: readonly number[], x: number): number {
  let v = 0;
  for (const c of coeffs) v = v * x + c;
  return v;
}

export function polyMultiply(p: readonly number[], q: readonly number[]): number[] {
  if (p.length === 0 || q.length === 0) return [];
  const out = new Array<number>(p.length + q.length - 1).fill(0);
  p.forEach((a, i) => q.forEach((b, j) => (out[i + j] += a * b)));
  return out;
}
