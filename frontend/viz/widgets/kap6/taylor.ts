// Taylor polynomials of five functions about a chosen point: coefficients, the polynomial as
// text, and its error one unit to the right of the point.
import {
  clamp,
  factorial,
  formatNumber as f,
  shiftedX,
  subscriptDigits,
  superscriptDigits,
} from '$lib/viz';

export interface TaylorFunction {
  label: string;
  f: (x: number) => number;
  /** The k-th derivative at t. */
  d: (k: number, t: number) => number;
  /** Where the expansion point may lie. */
  lo: number;
  hi: number;
  note: string;
}

const EVERYWHERE = 'konvergiert für alle x';

export const taylorFunctions: readonly TaylorFunction[] = [
  { label: 'eˣ', f: Math.exp, d: (_, t) => Math.exp(t), lo: -3, hi: 3, note: EVERYWHERE },
  {
    label: 'sin x',
    f: Math.sin,
    d: (k, t) => Math.sin(t + (k * Math.PI) / 2),
    lo: -3,
    hi: 3,
    note: EVERYWHERE,
  },
  {
    label: 'cos x',
    f: Math.cos,
    d: (k, t) => Math.cos(t + (k * Math.PI) / 2),
    lo: -3,
    hi: 3,
    note: EVERYWHERE,
  },
  {
    label: 'ln(1 + x)',
    f: (x) => Math.log(1 + x),
    d: (k, t) => (k === 0 ? Math.log(1 + t) : ((-1) ** (k + 1) * factorial(k - 1)) / (1 + t) ** k),
    lo: -0.8,
    hi: 2,
    note: 'um x₀ = 0 nur für −1 < x ≤ 1 konvergent',
  },
  {
    label: '1/(1 − x)',
    f: (x) => 1 / (1 - x),
    d: (k, t) => factorial(k) / (1 - t) ** (k + 1),
    lo: -2,
    hi: 0.8,
    note: 'um x₀ = 0 nur für |x| < 1 konvergent (geometrische Reihe)',
  },
];

/**
 * Below this a derivative is zero: sin and cos give about 10⁻¹⁶ for their missing powers. The
 * test is on f⁽ᵏ⁾(x₀), not on cₖ, since 1/15! ≈ 7,6·10⁻¹³ is a real coefficient of eˣ.
 */
const ZERO = 1e-12;

/** The expansion point: the slider's value held to the function's range. */
export function expansionPoint(fn: TaylorFunction, slider: number): number {
  return clamp(slider, fn.lo, fn.hi);
}

/** cₖ = f⁽ᵏ⁾(x₀)/k! for k = 0 … n; exactly 0 where the derivative vanishes. */
export function coefficients(fn: TaylorFunction, n: number, x0: number): number[] {
  return Array.from({ length: n + 1 }, (_, k) => {
    const d = fn.d(k, x0);
    return Math.abs(d) < ZERO ? 0 : d / factorial(k);
  });
}

/** Tₙ(x) = Σ cₖ·(x − x₀)ᵏ, by Horner's scheme in x − x₀. */
export function taylorValue(cs: readonly number[], x0: number, x: number): number {
  let y = 0;
  for (let k = cs.length - 1; k >= 0; k--) y = y * (x - x0) + cs[k];
  return y;
}

/**
 * |c| to four decimals; a small coefficient that four decimals would show as 0 gets two
 * significant digits instead (1/8! as 0,000025), so no term reads "0x⁸".
 */
export function coefficientText(c: number): string {
  const size = Math.abs(c);
  if (size === 0) return '0';
  const text = f(c, 4);
  if (text !== '0') return text;
  return f(c, Math.ceil(-Math.log10(size)) + 1);
}

function power(k: number): string {
  if (k === 1) return '';
  return k <= 9 ? superscriptDigits(k) : `^${k}`;
}

export function polynomialText(cs: readonly number[], x0: number): string {
  const terms = cs.flatMap((c, k) => {
    if (c === 0) return [];
    const sign = c < 0 ? '−' : '+';
    const unit = k > 0 && Math.abs(Math.abs(c) - 1) < ZERO;
    const size = unit ? '' : coefficientText(Math.abs(c));
    return [`${sign} ${size}${k > 0 ? shiftedX(x0) + power(k) : ''}`];
  });
  // a leading "+" goes, a leading "−" keeps to its number
  return terms.length ? terms.join(' ').replace(/^\+ /, '').replace(/^− /, '−') : '0';
}

/** "T" with the degree as a subscript ("T₃"), from 10 on as "T_12". */
export function taylorName(n: number): string {
  return n <= 9 ? `T${subscriptDigits(n)}` : `T_${n}`;
}

export function taylorReadout(fn: TaylorFunction, n: number, slider: number): string {
  const x0 = expansionPoint(fn, slider);
  const cs = coefficients(fn, n, x0);
  const x1 = x0 + 1;
  const error = Math.abs(fn.f(x1) - taylorValue(cs, x0, x1));
  return (
    `<p class="big c-red">${taylorName(n)}(x) = ${polynomialText(cs, x0)}</p>` +
    `<p>Koeffizienten f⁽ᵏ⁾(x₀)/k!: ${cs.map(coefficientText).join(', ')}</p>` +
    `<p>Fehler bei x = x₀ + 1 = ${f(x1)}: |f − Tₙ| = <b>${f(error, 6)}</b></p>` +
    `<p class="c-muted">${fn.label}: ${fn.note}</p>`
  );
}
