// Lower and upper sums of f on [a, b] with n strips against the integral, and their readout.
import { formatNumber as f, simpson } from '$lib/viz';
import { INTERVAL_WARNING, isInterval, valueRange } from './interval';

type Fn = (x: number) => number;

/** Samples per strip, both ends included: the strip's smallest and largest stand for inf and sup. */
export const STRIP_SAMPLES = 25;
/** Samples that set the chart's value range. */
export const SCALE_SAMPLES = 300;
/** Simpson intervals of the reference integral. */
export const INTEGRAL_INTERVALS = 2000;

export interface Strip {
  x0: number;
  x1: number;
  /** Smallest and largest sample of f on the strip; NaN where f has no value there. */
  lo: number;
  hi: number;
}

export interface RiemannSums {
  strips: Strip[];
  h: number;
  lower: number;
  upper: number;
  integral: number;
}

export function riemannSums(fn: Fn, a: number, b: number, n: number): RiemannSums {
  const h = (b - a) / n;
  const strips: Strip[] = [];
  let lower = 0;
  let upper = 0;
  for (let k = 0; k < n; k++) {
    const x0 = a + k * h;
    let lo = Infinity;
    let hi = -Infinity;
    for (let i = 0; i < STRIP_SAMPLES; i++) {
      const y = fn(x0 + (h * i) / (STRIP_SAMPLES - 1));
      if (Number.isNaN(y)) {
        // a sample without value makes the strip's bounds, and so the sums, unknown
        lo = hi = NaN;
        break;
      }
      lo = Math.min(lo, y);
      hi = Math.max(hi, y);
    }
    strips.push({ x0, x1: x0 + h, lo, hi });
    lower += lo * h;
    upper += hi * h;
  }
  return { strips, h, lower, upper, integral: simpson(fn, a, b, INTEGRAL_INTERVALS) };
}

/** The chart's ranges: [a, b] with a tenth on either side, and the values there with the axis. */
export function riemannView(fn: Fn, a: number, b: number): [number, number, number, number] {
  const margin = 0.1 * (b - a);
  const [lo, hi] = valueRange(fn, a - margin, b + margin, SCALE_SAMPLES);
  return [a - margin, b + margin, lo, hi * 1.05 + 0.01];
}

export function riemannReadout(fn: Fn, a: number, b: number, n: number): string {
  if (!isInterval(a, b)) return INTERVAL_WARNING;
  const { lower, upper, integral, h } = riemannSums(fn, a, b, n);
  return (
    `<p><span class="c-ink">Untersumme s = <b>${f(lower, 5)}</b></span>` +
    ` &nbsp; ≤ &nbsp; Integral ≈ <b class="c-green">${f(integral, 5)}</b> &nbsp; ≤ &nbsp; ` +
    `<span class="c-red">Obersumme S = <b>${f(upper, 5)}</b></span></p>` +
    `<p>S − s = ${f(upper - lower, 5)} (rote Streifen), Streifenbreite h = ${f(h, 4)}</p>`
  );
}
