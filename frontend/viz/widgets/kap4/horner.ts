// The Horner scheme step by step: the typed coefficients, the scheme's numbers, the table with
// the step shown so far, and the readout with the value, the factorisation and the remainder.
import {
  MINUS,
  clamp,
  formatNumber as f,
  formatPolynomial,
  formatSigned as fs,
  shiftedX,
  parseNumberList,
  subscriptDigits,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';

/** "Everything shown": the step a fresh mount and every edit of the inputs start at. */
export const ALL_STEPS = 99;
/** Below this the remainder counts as zero: x₀ is a root. */
export const ROOT_TOLERANCE = 1e-9;

export const PRESETS = {
  skript: { coef: '1, -1, 1, -1', x0: '1' },
  drei: { coef: '2, -3, -11, 6', x0: '3' },
  rest: { coef: '1, 0, -2, 5', x0: '2' },
} as const;

export type HornerPreset = keyof typeof PRESETS;

/** The coefficients, highest power first: cut at every comma, semicolon and blank. */
export const readCoefficients = (text: string): number[] => parseNumberList(text);

/** b₀ = a₀ and bₖ = bₖ₋₁·x₀ + aₖ; the last one is p(x₀). */
export function hornerScheme(a: readonly number[], x0: number): number[] {
  const b: number[] = [];
  a.forEach((ak, k) => b.push(k === 0 ? ak : b[k - 1] * x0 + ak));
  return b;
}

/** The step after "Weiter ▶": one more, and from "everything shown" the last. */
export const nextStep = (s: number, count: number): number => Math.min(s, count - 1) + 1;

/** The step shown: s held to the scheme's steps 0 … n. */
export const shownStep = (s: number, n: number): number => clamp(s, 0, n);

/** Where the graph's view is centred: at x₀ and half way up to p(x₀), within reach. */
export function viewCentre(x0: number, value: number): [number, number] {
  return [clamp(x0, -20, 20), Number.isNaN(value) ? 0 : clamp(value / 2, -30, 30)];
}

const cell = (text: string, hl: boolean) => `<td class="${hl ? 'hl' : ''}">${text}</td>`;

/** The scheme as a table, filled up to step d. */
export function hornerTable(a: readonly number[], x0: number, d: number): string {
  const n = a.length - 1;
  const b = hornerScheme(a, x0);
  const powers = a.map((_, i) => `<th>x^${n - i}</th>`).join('');
  const coefficients = a.map((ak) => cell(f(ak, 3), false)).join('');
  const products = b
    .slice(0, n)
    .map((bk, k) => cell(k < d ? f(bk * x0, 3) : '', k === d - 1))
    .join('');
  const results = b.map((bk, k) => cell(k <= d ? f(bk, 3) : '', k === d)).join('');
  return (
    '<table class="grid">' +
    `<tr><th></th>${powers}</tr>` +
    `<tr><th>aₖ</th>${coefficients}</tr>` +
    `<tr><th>x₀ = ${f(x0)}</th>${cell('', false)}${products}</tr>` +
    `<tr><th>bₖ</th>${results}</tr>` +
    '</table>'
  );
}

export const TOO_FEW = pill(
  'warn',
  'Bitte mindestens zwei Koeffizienten eingeben, z. B. 1, −1, 1, −1.',
);

export function hornerReadout(a: readonly number[], x0: number, d: number): string {
  if (a.length < 2) return `<p>${TOO_FEW}</p>`;
  const n = a.length - 1;
  const b = hornerScheme(a, x0);
  if (d < n) {
    const step =
      d === 0
        ? `Start: Der höchste Koeffizient wird übernommen, b = ${f(b[0], 3)}`
        : `Schritt ${d}: ${f(b[d - 1], 3)}·${fs(x0, 2)} + ${fs(a[d], 3)} = <b>${f(b[d], 3)}</b>`;
    return (
      `<p>${step}</p>` + '<p class="c-muted">Weiter klicken: mal x₀, plus nächster Koeffizient.</p>'
    );
  }
  const r = b[n];
  const factor = shiftedX(x0);
  // a remainder that rounds to 0 (binary noise of x₀ = 0,1) is not written as "+ 0"
  const magnitude = f(Math.abs(r), 3);
  const rest = magnitude === '0' ? '' : `${r < 0 ? MINUS : '+'} ${magnitude}`;
  const verdict =
    Math.abs(r) < ROOT_TOLERANCE
      ? pill(
          'ok',
          `Rest 0: x₀ = ${f(x0)} ist eine Nullstelle, der Linearfaktor ${factor} lässt sich abspalten`,
        )
      : pill('info', 'Rest ≠ 0: x₀ ist keine Nullstelle');
  return (
    `<p class="big">p(${f(x0)}) = b${subscriptDigits(n)} = ${f(r, 3)}</p>` +
    `<p>p(x) = ${factor} · (${formatPolynomial(b.slice(0, n))}) ${rest}</p>` +
    `<p>${verdict}</p>`
  );
}
