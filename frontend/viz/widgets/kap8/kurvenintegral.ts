// Line integrals of four plane vector fields along a circle, a segment A → B or the half circle
// over AB: the integral by Simpson's rule, the potential difference where the field has one,
// and what rot f says about path independence.
import { formatNumber as f, formatSigned as fs, simpson, vecOps, type Pt } from '$lib/viz';

type Field2 = (x: number, y: number) => Pt;

export interface PlaneField {
  label: string;
  F: Field2;
  /** The potential φ with ∇φ = f and its formula, for gradient fields. */
  potential?: { phi: (x: number, y: number) => number; text: string };
  rot: string;
  /** Where f is not defined (the pole of the vortex field). */
  pole?: Pt;
}

export const FIELDS: readonly PlaneField[] = [
  {
    label: '(y², 2xy)',
    F: (x, y) => [y * y, 2 * x * y],
    potential: { phi: (x, y) => x * y * y, text: 'φ = x y²' },
    rot: '2y − 2y = 0',
  },
  { label: '(−y, x)', F: (x, y) => [-y, x], rot: '1 − (−1) = 2' },
  {
    label: '(x, y)',
    F: (x, y) => [x, y],
    potential: { phi: (x, y) => (x * x + y * y) / 2, text: 'φ = (x² + y²)/2' },
    rot: '0',
  },
  {
    label: '(−y, x)/(x² + y²)',
    F: (x, y) => [-y / (x * x + y * y), x / (x * x + y * y)],
    rot: '0 (außer im Ursprung, dort nicht definiert)',
    pole: [0, 0],
  },
];

export type PathKind = 'circle' | 'line' | 'arc';

export interface KurvenintegralState {
  field: number;
  path: PathKind;
  A: Pt;
  B: Pt;
  M: Pt;
  r: number;
}

const SIMPSON_INTERVALS = 4000;
const DIFF_STEP = 1e-6;
/** A path closer to the pole than this meets it. */
const MEETS = 1e-9;

/**
 * The path u(t), t in [0, 1]: anticlockwise circle, segment A → B, or the half circle over AB.
 * Its constants are worked out once, since the integral samples it 12 000 times.
 */
export function pathOf(s: KurvenintegralState): (t: number) => Pt {
  if (s.path === 'circle') {
    const [[mx, my], r] = [s.M, s.r];
    return (t) => [mx + r * Math.cos(2 * Math.PI * t), my + r * Math.sin(2 * Math.PI * t)];
  }
  const [[ax, ay], [bx, by]] = [s.A, s.B];
  if (s.path === 'line') return (t) => [ax + t * (bx - ax), ay + t * (by - ay)];
  const { C, R, alpha } = arcOf(s.A, s.B);
  return (t) => [
    C[0] + R * Math.cos(alpha - Math.PI * t),
    C[1] + R * Math.sin(alpha - Math.PI * t),
  ];
}

/** Centre, radius and start angle of the half circle over AB, run clockwise from A to B. */
function arcOf(A: Pt, B: Pt): { C: Pt; R: number; alpha: number } {
  const C = vecOps.mul(vecOps.add(A, B), 0.5);
  return { C, R: vecOps.norm(vecOps.sub(B, A)) / 2, alpha: Math.atan2(A[1] - C[1], A[0] - C[0]) };
}

/** The shortest distance of the path from the point q. */
export function pathDistance(s: KurvenintegralState, q: Pt): number {
  if (s.path === 'circle') return Math.abs(vecOps.norm(vecOps.sub(q, s.M)) - s.r);
  if (s.path === 'line') {
    const d = vecOps.sub(s.B, s.A);
    const len2 = vecOps.dot(d, d);
    const t = len2 === 0 ? 0 : Math.max(0, Math.min(1, vecOps.dot(vecOps.sub(q, s.A), d) / len2));
    return vecOps.norm(vecOps.sub(q, vecOps.add(s.A, vecOps.mul(d, t))));
  }
  const { C, R, alpha } = arcOf(s.A, s.B);
  // the angle of q as run through from A (clockwise, 0 … π): on the arc, or nearest an end
  const turned = alpha - Math.atan2(q[1] - C[1], q[0] - C[0]);
  const along = ((turned % (2 * Math.PI)) + 2 * Math.PI) % (2 * Math.PI);
  if (along <= Math.PI) return Math.abs(vecOps.norm(vecOps.sub(q, C)) - R);
  return Math.min(vecOps.norm(vecOps.sub(q, s.A)), vecOps.norm(vecOps.sub(q, s.B)));
}

/**
 * ∫ f · ds = ∫₀¹ f(u(t)) · u′(t) dt with u′ by the central difference. NaN where the path runs
 * through the pole of f: the integral does not exist there, though the samples may step over
 * the pole and add up to a number (π for a circle through the origin).
 */
export function lineIntegral(s: KurvenintegralState): number {
  const { F, pole } = FIELDS[s.field];
  if (pole && pathDistance(s, pole) < MEETS) return NaN;
  const path = pathOf(s);
  return simpson(
    (t) => {
      const [x, y] = path(t);
      const a = path(t + DIFF_STEP);
      const b = path(t - DIFF_STEP);
      const [u, v] = F(x, y);
      return (u * (a[0] - b[0]) + v * (a[1] - b[1])) / (2 * DIFF_STEP);
    },
    0,
    1,
    SIMPSON_INTERVALS,
  );
}

export function kurvenintegralReadout(s: KurvenintegralState): string {
  const field = FIELDS[s.field];
  const I = lineIntegral(s);
  const parts = [
    `<p class="big">∫ f · ds = ${Number.isFinite(I) ? f(I, 4) : 'nicht definiert (der Weg trifft eine Polstelle von f)'}</p>`,
  ];
  const { potential } = field;
  if (potential && s.path !== 'circle') {
    const [a, b] = [potential.phi(...s.A), potential.phi(...s.B)];
    parts.push(
      `<p class="c-green">Potential ${potential.text}: φ(B) − φ(A) = ${f(b, 4)} − ${fs(a, 4)} = <b>${f(b - a, 4)}</b></p>`,
    );
  }
  parts.push(`<p>rot f = ${field.rot}${potential ? ' → Gradientenfeld, wegunabhängig' : ''}</p>`);
  if (s.path === 'circle' && s.field === 1)
    parts.push(
      `<p class="c-muted">Kreis: ∮ = 2π r² = ${f(2 * Math.PI * s.r ** 2, 4)}, egal wo der Mittelpunkt liegt (Green: ∬ rot f = 2 · Fläche).</p>`,
    );
  if (s.path === 'circle' && field.pole && Number.isFinite(I))
    parts.push(
      vecOps.norm(vecOps.sub(s.M, field.pole)) < s.r
        ? '<p class="c-muted">Der Kreis umläuft den Ursprung: 2π, obwohl rot f = 0. Das Gebiet ℝ² \\ {0} ist nicht einfach zusammenhängend.</p>'
        : '<p class="c-muted">Der Kreis umläuft den Ursprung nicht: 0.</p>',
    );
  return parts.join('');
}
