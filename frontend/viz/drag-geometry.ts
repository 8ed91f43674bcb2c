// Hit testing and snapping of dragged points, kept apart from the views so they can be tested alone.
import type { Pt } from './point';

/** Pixel distance within which a pointer takes a handle. */
export const HIT_RADIUS = 22;

/**
 * Index of the candidate nearest to (px, py) and closer than `radius`; null entries and points
 * with a coordinate that is not finite are skipped; on equal distances the earlier one wins.
 * -1 when none is close enough.
 */
export function nearestIndex(
  points: readonly (readonly [number, number] | null)[],
  px: number,
  py: number,
  radius = HIT_RADIUS,
): number {
  let best = -1;
  let bestDist = radius;
  points.forEach((p, i) => {
    if (!p || !Number.isFinite(p[0]) || !Number.isFinite(p[1])) return;
    const d = Math.hypot(p[0] - px, p[1] - py);
    if (d < bestDist) {
      best = i;
      bestDist = d;
    }
  });
  return best;
}

/** Decimal places of a step as written (0.25 → 2, 1e-3 → 3), so snapped values can drop binary noise. */
function decimalsOf(step: number): number {
  const [mantissa, exp = '0'] = Math.abs(step).toExponential().split('e');
  const fraction = mantissa.split('.')[1]?.length ?? 0;
  return Math.min(20, Math.max(0, fraction - Number(exp)));
}

/** v rounded to the nearest multiple of step; unchanged for a step of 0 (or none). */
export function snapValue(v: number, step: number | undefined): number {
  if (!step || !Number.isFinite(step)) return v;
  const snapped = Math.round(v / step) * step;
  // 3 × 0.1 is 0.30000000000000004 in binary; the step's own decimals give the clean 0.3
  return Number(snapped.toFixed(decimalsOf(step)));
}

/**
 * Where a handle that rides on the graph of f stands at x: (x, f(x)), or (x, 0) where f has no
 * finite value there, so the handle stays on the canvas and can still be taken and moved on.
 */
export function graphPoint(f: (x: number) => number, x: number): Pt {
  const y = f(x);
  return [x, Number.isFinite(y) ? y : 0];
}
