// The derivative of a typed function at a dragged point: the tangent's slope and the readout
// with its verdict on rising and falling.
import { derivative, formatNumber as f } from '$lib/viz';
import { pill } from '$lib/viz/pill';

type Fn = (x: number) => number;

/** Below this |f′(x)| the tangent counts as horizontal. */
export const FLAT_SLOPE = 0.001;

/** f(x) and f′(x) by the central difference; either may be NaN or infinite. */
export function slopeAt(fn: Fn, x: number): { y: number; slope: number } {
  return { y: fn(x), slope: derivative(fn, x) };
}

/** What f′(x) says about f at x; a neutral note where f or f′ has no value. */
export function slopePill(y: number, slope: number, x: number): string {
  if (!Number.isFinite(y)) return pill('info', `f ist bei x = ${f(x)} nicht definiert`);
  if (!Number.isFinite(slope)) return pill('info', `f′ ist bei x = ${f(x)} nicht definiert`);
  if (Math.abs(slope) < FLAT_SLOPE)
    return pill('warn', 'f′ = 0: waagerechte Tangente (Kandidat für ein Extremum)');
  if (slope > 0) return pill('ok', 'f′ &gt; 0: f steigt hier');
  return pill('bad', 'f′ &lt; 0: f fällt hier');
}

export function ableitungsGraphReadout(fn: Fn, x: number): string {
  const { y, slope } = slopeAt(fn, x);
  return (
    `<p>x = ${f(x)}: f(x) = ${f(y, 4)}, Tangentensteigung <b class="c-green">f′(x) ≈ ${f(slope, 4)}</b></p>` +
    `<p>${slopePill(y, slope, x)}</p>`
  );
}
