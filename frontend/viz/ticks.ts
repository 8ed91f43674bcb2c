// Tick and grid positions. Every step is positive and finite and every tick list is bounded,
// so a degenerate range (zero width, NaN, ±∞) can never stall a redraw.

/** The most lines or labels one axis ever gets; more would be unreadable and slow anyway. */
export const MAX_TICKS = 1000;

/** A 1-2-5 step near x; 1 for anything that is not a positive finite number. */
export function niceStep(x: number): number {
  if (!(x > 0) || !Number.isFinite(x)) return 1;
  const p = 10 ** Math.floor(Math.log10(x));
  const m = x / p;
  const step = m < 1.5 ? p : m < 3.5 ? 2 * p : m < 7.5 ? 5 * p : 10 * p;
  return step > 0 && Number.isFinite(step) ? step : 1;
}

/**
 * The multiples of `step` from the first one ≥ lo up to hi (+ slack). When more than
 * MAX_TICKS would result, the step is widened by a whole factor so that the list stays short.
 */
export function multiplesIn(lo: number, hi: number, step: number, slack = 0): number[] {
  if (!Number.isFinite(lo) || !Number.isFinite(hi) || hi < lo) return [];
  let s = step > 0 && Number.isFinite(step) ? step : 1;
  const span = hi + slack - lo;
  if (span / s > MAX_TICKS) s *= Math.ceil(span / s / MAX_TICKS);
  const first = Math.ceil(lo / s);
  const last = Math.floor((hi + slack) / s);
  const out: number[] = [];
  for (let k = first; k <= last && out.length <= MAX_TICKS; k++) out.push(k * s);
  return out;
}

/** A label step: a whole multiple of `step` whose labels stand at least `minPx` apart. */
export function labelStep(step: number, pxPerUnit: number, minPx: number): number {
  const s = step > 0 && Number.isFinite(step) ? step : 1;
  const factor = Math.ceil(minPx / (s * pxPerUnit));
  return s * (Number.isFinite(factor) ? Math.max(1, factor) : 1);
}
