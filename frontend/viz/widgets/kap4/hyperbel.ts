// The hyperbolic functions at the parameter t: the point (cosh t, sinh t) on the hyperbola, the
// outline of the hyperbolic sector, and the readout with the identity cosh² − sinh² = 1.
import { formatNumber as f, type Pt } from '$lib/viz';

export const START_T = 0.9;
/** The sector's arc is this many straight pieces. */
const SECTOR_PIECES = 60;

/** The sector between the origin and the hyperbola from (1, 0) to (cosh t, sinh t). */
export function sectorOutline(t: number): Pt[] {
  const arc = Array.from({ length: SECTOR_PIECES + 1 }, (_, i): Pt => {
    const s = (t * i) / SECTOR_PIECES;
    return [Math.cosh(s), Math.sinh(s)];
  });
  return [[0, 0], ...arc];
}

export function hyperbelReadout(t: number): string {
  const c = Math.cosh(t);
  const s = Math.sinh(t);
  return (
    `<p>t = ${f(t)}: <span class="c-ink">cosh t = ${f(c, 4)}</span>, <span class="c-red">sinh t = ${f(s, 4)}</span>, <span class="c-green">tanh t = ${f(Math.tanh(t), 4)}</span></p>` +
    `<p>cosh²t − sinh²t = ${f(c * c, 4)} − ${f(s * s, 4)} = <b>${f(c * c - s * s, 4)}</b>: Der Punkt liegt auf der Hyperbel x² − y² = 1.</p>` +
    `<p class="c-muted">Die gelbe Fläche hat den Inhalt t/2 = ${f(t / 2, 3)}, genau wie ein Kreissektor mit Winkel t. Die gestrichelten Kurven sind eˣ/2 und e⁻ˣ/2.</p>`
  );
}
