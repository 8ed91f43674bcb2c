// bˣ and log_b for a base b: which bases are allowed and why, the point on bˣ and its mirror
// image on log_b, the texts of the value label and the point labels, and the readout.
import { clamp, formatNumber as f } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export const START_B = 2;
export const START_X = 1.5;
/** Below this |ln b| the base counts as 1. */
const BASE_ONE = 1e-9;

/** A base that works, the base 1 (constant, not invertible), or one that is not positive. */
export type BaseKind = 'ok' | 'one' | 'nonpositive';

export function baseKind(b: number): BaseKind {
  if (!(b > 0)) return 'nonpositive';
  return Math.abs(Math.log(b)) < BASE_ONE ? 'one' : 'ok';
}

const WHY_NOT: Record<Exclude<BaseKind, 'ok'>, string> = {
  one: 'b = 1: 1ˣ = 1 ist konstant und nicht umkehrbar. Deshalb ist b = 1 als Basis verboten.',
  nonpositive:
    'b ≤ 0: bˣ ist nicht für jedes reelle x erklärt, zum Beispiel ist (−1)^0,5 keine reelle Zahl. Deshalb muss die Basis positiv sein.',
};

/** The dragged point stays on this part of the x axis. */
export const inRange = (x: number): number => clamp(x, -3, 3);

export const baseText = (b: number): string => (b === Math.E ? 'b = e ≈ 2,718' : `b = ${f(b)}`);

/** bˣ as e^(x·ln b); NaN for a base that is not allowed. */
export const power = (b: number, x: number): number =>
  baseKind(b) === 'ok' ? Math.exp(x * Math.log(b)) : NaN;

/** log_b y as ln y / ln b, for y > 0 only. */
export const logarithm = (b: number, y: number): number =>
  y > 0 && baseKind(b) === 'ok' ? Math.log(y) / Math.log(b) : NaN;

/** The labels of the point (x, bˣ) and of its mirror image. */
export function pointLabels(b: number, x: number): { point: string; mirror: string } {
  const s = power(b, x);
  return { point: `${f(b)}^${f(x)} = ${f(s, 3)}`, mirror: `log ${f(s, 3)} = ${f(x)}` };
}

export function explogReadout(b: number, x: number): string {
  const kind = baseKind(b);
  if (kind !== 'ok') return `<p>${pill('warn', WHY_NOT[kind])}</p>`;
  const L = Math.log(b);
  const s = power(b, x);
  const trend =
    b > 1
      ? pill('ok', 'b &gt; 1: streng monoton wachsend')
      : pill('info', '0 &lt; b &lt; 1: streng monoton fallend');
  const log = (y: number) => f(Math.log(y) / L, 3);
  return (
    `<p>${trend}</p>` +
    `<p class="c-ink">b^x = e^(x·ln b) = e^(${f(x)}·${f(L, 3)}) = ${f(s, 4)}</p>` +
    `<p class="c-red">log_b(${f(s, 3)}) = ln(${f(s, 3)}) / ln(${f(b)}) = ${f(Math.log(s), 3)} / ${f(L, 3)} = ${f(x, 3)}</p>` +
    `<p>Beispiel Produktregel: log_b(2·4) = log_b 2 + log_b 4 = ${log(2)} + ${log(4)} = ${log(8)}</p>`
  );
}
