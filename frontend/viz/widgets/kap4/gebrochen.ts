// A rational function given by a factor and its numerator and denominator zeros: cancelling,
// zeros, poles with their order, removable gaps, the asymptote, and the readout.
import { formatNumber as f, shiftedX, parseNumberList } from '$lib/viz';

export const PRESETS = {
  hyp: { k: '1', z: '', n: '0' },
  pol: { k: '1', z: '1', n: '-2' },
  luecke: { k: '1', z: '1, -1', n: '1' },
  pol2: { k: '1', z: '', n: '1, 1' },
  gleich: { k: '2', z: '-1, 3', n: '1, -2' },
  schief: { k: '0.5', z: '2, -2', n: '0' },
} as const;

export type GebrochenPreset = keyof typeof PRESETS;

/** Two zeros this close are one (a cancelled pair, a repeated zero). */
const SAME_ZERO = 1e-9;
/** So close to a given denominator zero the function has no value. */
const NO_VALUE = 1e-12;
/** Values that agree to 9 decimals are drawn and listed once. */
const DISTINCT_DECIMALS = 9;

/**
 * The zeros typed into a field, cut at every comma, semicolon and blank like the coefficients
 * of the Horner scheme: "1,2" is the two zeros 1 and 2, never the one number 1,2.
 */
export const readZeros = (text: string): number[] => parseNumberList(text);

/** The factor as typed; 0 would make f vanish everywhere, so it counts as 1. */
export const readFactor = (k: number): number => (k === 0 ? 1 : k);

export interface Rational {
  k: number;
  num: number[];
  den: number[];
  reducedNum: number[];
  reducedDen: number[];
  cancelled: number[];
}

/** Cancels each numerator zero, in order, against the first remaining denominator zero equal to it. */
export function rational(k: number, num: readonly number[], den: readonly number[]): Rational {
  const reducedNum: number[] = [];
  const reducedDen = [...den];
  const cancelled: number[] = [];
  for (const z of num) {
    const i = reducedDen.findIndex((n) => Math.abs(n - z) < SAME_ZERO);
    if (i < 0) reducedNum.push(z);
    else {
      reducedDen.splice(i, 1);
      cancelled.push(z);
    }
  }
  return { k, num: [...num], den: [...den], reducedNum, reducedDen, cancelled };
}

const product = (zs: readonly number[], x: number) => zs.reduce((p, z) => p * (x - z), 1);

/** The reduced function m, which also has a value at the removable gaps. */
export const reducedValue = (r: Rational, x: number): number =>
  (r.k * product(r.reducedNum, x)) / product(r.reducedDen, x);

/** The function as drawn: m, except at the given denominator zeros, where f has no value. */
export function plottedValue(r: Rational, x: number): number {
  return r.den.some((n) => Math.abs(x - n) < NO_VALUE) ? NaN : reducedValue(r, x);
}

/** The values once each, in order of appearance. */
function distinct(values: readonly number[]): number[] {
  const seen = new Set<string>();
  return values.filter((v) => {
    const key = v.toFixed(DISTINCT_DECIMALS);
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

const near = (zs: readonly number[], x: number) => zs.some((z) => Math.abs(z - x) < SAME_ZERO);

export const zerosOf = (r: Rational): number[] =>
  distinct(r.reducedNum).filter((z) => !near(r.den, z));

/** The poles with their order: how often each stays in the reduced denominator. */
export const polesOf = (r: Rational): { at: number; order: number }[] =>
  distinct(r.reducedDen).map((at) => ({
    at,
    order: r.reducedDen.filter((n) => Math.abs(n - at) < SAME_ZERO).length,
  }));

export const gapsOf = (r: Rational): number[] =>
  distinct(r.cancelled).filter((v) => !near(r.reducedDen, v));

/** The horizontal asymptote by the degrees as given: y = k for equal degrees, y = 0 below. */
export function asymptoteOf(r: Rational): { y: number; width: number } | null {
  if (r.num.length === r.den.length) return { y: r.k, width: 1.4 };
  if (r.num.length < r.den.length) return { y: 0, width: 2 };
  return null;
}

const factors = (zs: readonly number[]) => (zs.length ? zs.map((z) => shiftedX(z)).join('') : '1');
const listOr = (items: readonly string[]) => (items.length ? items.join(', ') : 'keine');

function degreeSentence(r: Rational): string {
  const z = r.num.length;
  const n = r.den.length;
  if (z < n) return 'Zählergrad &lt; Nennergrad: f(x) → 0 für x → ±∞ (Asymptote y = 0)';
  if (z === n) return `gleicher Grad: f(x) → ${f(r.k)} für x → ±∞ (Asymptote y = ${f(r.k)})`;
  if (z === n + 1)
    return 'Zählergrad = Nennergrad + 1: schräge Asymptote (Polynomdivision liefert sie)';
  return 'Zählergrad &gt; Nennergrad + 1: f wächst wie ein Polynom';
}

export function gebrochenReadout(r: Rational): string {
  const k = f(r.k);
  const lines = [`<p class="big">f(x) = ${k} · ${factors(r.num)} / ${factors(r.den)}</p>`];
  if (r.cancelled.length)
    lines.push(
      `<p>gekürzt: f(x) = ${k} · ${factors(r.reducedNum)} / ${factors(r.reducedDen)} (für x ≠ ${r.cancelled.map((v) => f(v)).join(', ')})</p>`,
    );
  const zeros = zerosOf(r).map((z) => f(z));
  const poles = polesOf(r).map(
    ({ at, order }) =>
      `${f(at)} (${order}. Ordnung, ${order % 2 === 1 ? 'mit' : 'ohne'} Vorzeichenwechsel)`,
  );
  const gaps = gapsOf(r).map((v) => `${f(v)} (Wert nach Kürzen ${f(reducedValue(r, v), 3)})`);
  lines.push(
    `<p>Nullstellen: <b class="c-green">${listOr(zeros)}</b></p>`,
    `<p>Pole: <b class="c-red">${listOr(poles)}</b></p>`,
    `<p>hebbare Lücken: <b>${listOr(gaps)}</b></p>`,
    `<p class="c-violet">${degreeSentence(r)}</p>`,
  );
  return lines.join('');
}
