// What the integration widgets over a typed interval share: their examples (a formula with its
// interval), the warning that stands in for every result while the interval is empty, and the
// value range of f that scales their charts.
import { pill } from '$lib/viz/pill';

type Fn = (x: number) => number;

export interface IntervalPreset {
  label: string;
  formula: string;
  a: number;
  b: number;
}

/** The whole readout while b ≤ a: no sum, table or picture belongs to an empty interval. */
export const INTERVAL_WARNING = `<p>${pill('warn', 'Bitte a &lt; b wählen.')}</p>`;

/** Whether [a, b] holds more than a point (false for b ≤ a and for unreadable bounds). */
export function isInterval(a: number, b: number): boolean {
  return b > a;
}

/** The smallest and largest finite value, each widened to include 0 (the axis stays in view). */
export function finiteRangeWithZero(values: Iterable<number>): [number, number] {
  let lo = 0;
  let hi = 0;
  for (const v of values) {
    if (!Number.isFinite(v)) continue;
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  return [lo, hi];
}

/**
 * The smallest and largest finite value of f at `samples` equally spaced points from x0 to x1,
 * both ends included, each widened to include 0.
 */
export function valueRange(f: Fn, x0: number, x1: number, samples: number): [number, number] {
  return finiteRangeWithZero(
    Array.from({ length: samples }, (_, i) => f(x0 + ((x1 - x0) * i) / (samples - 1))),
  );
}
