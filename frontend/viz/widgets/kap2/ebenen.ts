// A plane p + s·r₁ + t·r₂ in parameter form: its normal vector n = r₁ × r₂ and the coordinate
// form n · x = n · p, worked out as the readout shows it.
import {
  EPS,
  formatNumber as f,
  formatSigned as fs,
  vecOps,
  vectorHtml as vec,
  MINUS,
  type Pt3,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';

export interface EbenenState {
  p: Pt3;
  r1: Pt3;
  r2: Pt3;
}

/** Below this a coefficient of the coordinate form is left out. */
const ZERO_COEFFICIENT = 1e-12;
const NAMES = ['x₁', 'x₂', 'x₃'];

/** n = r₁ × r₂ and c = n · p; no plane when n vanishes. */
export function planeFacts({ p, r1, r2 }: EbenenState): { n: Pt3; c: number; plane: boolean } {
  const n = vecOps.cross(r1, r2);
  return { n, c: vecOps.dot(n, p), plane: vecOps.norm(n) > EPS };
}

/** The left side n₁x₁ + n₂x₂ + n₃x₃ with zero terms left out and coefficients ±1 unwritten. */
export function coordinateLeftSide(n: Pt3): string {
  const terms = n.flatMap((ni, i) => {
    if (Math.abs(ni) < ZERO_COEFFICIENT) return [];
    const coefficient = Math.abs(Math.abs(ni) - 1) < ZERO_COEFFICIENT ? '' : f(Math.abs(ni));
    return [{ negative: ni < 0, term: coefficient + NAMES[i] }];
  });
  return terms
    .map(({ negative, term }, k) =>
      k === 0 ? (negative ? MINUS : '') + term : (negative ? ` ${MINUS} ` : ' + ') + term,
    )
    .join('');
}

export function ebenenReadout(state: EbenenState): string {
  const { p, r1, r2 } = state;
  const { n, c, plane } = planeFacts(state);
  if (!plane)
    return (
      `<p>n = r₁ × r₂ = ${vec(n)}</p>` +
      `<p>${pill('bad', 'r₁ und r₂ sind parallel: Sie spannen keine Ebene auf.')}</p>`
    );
  return [
    `<p>n = r₁ × r₂ = ${vec(r1)} × ${vec(r2)} = <b class="c-green">${vec(n)}</b></p>`,
    `<p>n · p = ${f(n[0])}·${fs(p[0])} + ${fs(n[1])}·${fs(p[1])} + ${fs(n[2])}·${fs(p[2])} = ${f(c)}</p>`,
    `<p class="big">Koordinatenform: ${coordinateLeftSide(n)} = ${f(c)}</p>`,
    `<p class="c-muted">Probe: n · r₁ = ${f(vecOps.dot(n, r1))}, n · r₂ = ${f(vecOps.dot(n, r2))} (beide 0, n steht senkrecht).</p>`,
  ].join('');
}
