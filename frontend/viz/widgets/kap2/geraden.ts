// The position of two lines gᵢ = pᵢ + t·rᵢ in space: the test chain parallel / equal /
// intersecting / skew, decided once and read out step by step.
//
// Every decision compares a product with the size of its own factors (a sine, not an absolute
// value): the lines keep their verdict when all inputs are scaled, and the one coplanarity test
// decides between intersection and skew, so the chain never says "keine gemeinsame Ebene" above
// a point of intersection or the other way round.
import { formatNumber as f, tupleText, vecOps, vectorHtml as vec, type Pt3 } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export interface GeradenState {
  p1: Pt3;
  r1: Pt3;
  p2: Pt3;
  r2: Pt3;
}

export type GeradenPreset = 'cut' | 'par' | 'eq' | 'skew';

export const GERADEN_PRESETS: Record<GeradenPreset, GeradenState> = {
  cut: { p1: [0, 0, 0], r1: [1, 1, 0], p2: [2, 0, -2], r2: [0, 1, 1] },
  par: { p1: [0, 0, 0], r1: [1, 0, 1], p2: [0, 2, 0], r2: [2, 0, 2] },
  eq: { p1: [0, 0, 0], r1: [1, 1, 1], p2: [2, 2, 2], r2: [-1, -1, -1] },
  skew: { p1: [0, 0, 0], r1: [1, 0, 0], p2: [0, 0, 2], r2: [0, 1, 0] },
};

/** Below this length a direction is no direction. */
const ZERO_DIRECTION = 1e-9;
/** A product counts as zero when it is below this share of the product of its factors' lengths. */
const RELATIVE_ZERO = 1e-9;

const { add, sub, mul, dot, norm, cross } = vecOps;

/** Whether `value` is negligible beside the product of the lengths it was built from. */
const negligible = (value: number, scale: number) => Math.abs(value) <= RELATIVE_ZERO * scale;

export type Position =
  | { kind: 'zero' }
  | { kind: 'parallel'; equal: boolean; n: Pt3; e: Pt3; d: number }
  | { kind: 'cut'; n: Pt3; sigma: number; t1: number; t2: number; s: Pt3 }
  | { kind: 'skew'; n: Pt3; sigma: number; P1: Pt3; P2: Pt3; d: number };

export function position({ p1, r1, p2, r2 }: GeradenState): Position {
  const l1 = norm(r1);
  const l2 = norm(r2);
  if (l1 < ZERO_DIRECTION || l2 < ZERO_DIRECTION) return { kind: 'zero' };
  const n = cross(r1, r2);
  const w = sub(p2, p1);
  if (negligible(norm(n), l1 * l2)) {
    const e = cross(w, r1);
    const d = norm(sub(w, mul(r1, dot(w, r1) / dot(r1, r1))));
    return { kind: 'parallel', equal: negligible(norm(e), norm(w) * l1), n, e, d };
  }
  const sigma = dot(w, n);
  const a = dot(r1, r1);
  const b = dot(r1, r2);
  const c = dot(r2, r2);
  const fw = -dot(r1, w);
  const g = -dot(r2, w);
  const m = a * c - b * b;
  const t1 = (b * g - c * fw) / m;
  const t2 = (a * g - b * fw) / m;
  const P1 = add(p1, mul(r1, t1));
  const P2 = add(p2, mul(r2, t2));
  // the one test: in one plane, two lines that are not parallel meet
  if (negligible(sigma, norm(w) * l1 * l2)) return { kind: 'cut', n, sigma, t1, t2, s: P1 };
  // |σ|/|n| is the distance the closest points have, without their rounding
  return { kind: 'skew', n, sigma, P1, P2, d: Math.abs(sigma) / norm(n) };
}

/**
 * `formatNumber` with `digits` decimals, or with as many more as a value the test found to be
 * non-zero needs to show its first two significant digits (never a non-zero result as "0").
 */
export function nonZeroText(x: number, digits: number): string {
  if (x === 0 || !Number.isFinite(x)) return f(x, digits);
  const needed = 1 - Math.floor(Math.log10(Math.abs(x)));
  return f(x, Math.min(20, Math.max(digits, needed)));
}

export function geradenReadout(state: GeradenState): string {
  const pos = position(state);
  if (pos.kind === 'zero')
    return `<p>${pill('warn', 'Ein Richtungsvektor ist 0. Das ist keine Gerade.')}</p>`;
  const parallel = pos.kind === 'parallel';
  const parts = [
    `<p>1. r₁ × r₂ = ${vec(pos.n)} ${parallel ? '= 0 ⇒ Richtungen parallel' : '≠ 0 ⇒ Richtungen nicht parallel'}</p>`,
  ];
  if (pos.kind === 'parallel') {
    const { equal } = pos;
    parts.push(
      `<p>2. (p₂ − p₁) × r₁ = ${vec(pos.e)} ${equal ? '= 0 ⇒ p₂ liegt auf g₁' : '≠ 0 ⇒ p₂ liegt nicht auf g₁'}</p>`,
      equal
        ? `<p>${pill('ok', 'Die Geraden sind gleich')}</p>`
        : `<p>${pill('info', 'Die Geraden sind (echt) parallel')} Abstand = ${nonZeroText(pos.d, 3)}</p>`,
    );
    return parts.join('');
  }
  const spat = '<p>2. Spatprodukt (p₂ − p₁) · (r₁ × r₂) = ';
  if (pos.kind === 'cut')
    parts.push(
      `${spat}${f(pos.sigma, 3)} = 0 ⇒ beide liegen in einer Ebene</p>`,
      `<p>p₁ + t₁r₁ = p₂ + t₂r₂ ergibt t₁ = ${f(pos.t1, 3)}, t₂ = ${f(pos.t2, 3)}</p>`,
      `<p>${pill('ok', `Schnittpunkt S = ${tupleText(pos.s, 3)}`)}</p>`,
    );
  else
    parts.push(
      `${spat}${nonZeroText(pos.sigma, 3)} ≠ 0 ⇒ keine gemeinsame Ebene</p>`,
      '<p>p₁ + t₁r₁ = p₂ + t₂r₂ ist nicht lösbar.</p>',
      `<p>${pill('bad', 'windschief')} kürzester Abstand d = ${nonZeroText(pos.d, 3)}</p>`,
    );
  return parts.join('');
}
