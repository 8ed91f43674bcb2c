// 2×2 linear algebra for the plane widgets. A matrix is [[a, b], [c, d]] (rows); a determinant,
// minor or entry below EPS counts as zero.
import { EPS, type Pt } from './point';

export type Mat2 = readonly [Pt, Pt];

export function mat2Apply(m: Mat2, v: Pt): Pt {
  return [m[0][0] * v[0] + m[0][1] * v[1], m[1][0] * v[0] + m[1][1] * v[1]];
}

export function mat2Mul(m: Mat2, n: Mat2): Mat2 {
  return [
    [m[0][0] * n[0][0] + m[0][1] * n[1][0], m[0][0] * n[0][1] + m[0][1] * n[1][1]],
    [m[1][0] * n[0][0] + m[1][1] * n[1][0], m[1][0] * n[0][1] + m[1][1] * n[1][1]],
  ];
}

export function mat2Det(m: Mat2): number {
  return m[0][0] * m[1][1] - m[0][1] * m[1][0];
}

export function mat2Trace(m: Mat2): number {
  return m[0][0] + m[1][1];
}

/** (1 − t)·I + t·M: the matrix a deformation shows at share t. */
export function mat2Blend(m: Mat2, t: number): Mat2 {
  return [
    [1 - t + t * m[0][0], t * m[0][1]],
    [t * m[1][0], 1 - t + t * m[1][1]],
  ];
}

/** The inverse, or null when the determinant is (almost) zero. */
export function mat2Inverse(m: Mat2): Mat2 | null {
  const D = mat2Det(m);
  if (!(Math.abs(D) > EPS)) return null;
  return [
    [m[1][1] / D, -m[0][1] / D],
    [-m[1][0] / D, m[0][0] / D],
  ];
}

/** The solution of M·x = b by Cramer's rule, or null when M is singular. */
export function mat2Solve(m: Mat2, b: Pt): Pt | null {
  const D = mat2Det(m);
  if (!(Math.abs(D) > EPS)) return null;
  return [(b[0] * m[1][1] - m[0][1] * b[1]) / D, (m[0][0] * b[1] - b[0] * m[1][0]) / D];
}

/** Rank of a matrix with two rows and any number of columns: 0, 1 or 2. */
export function rank2Rows(rows: readonly [readonly number[], readonly number[]]): 0 | 1 | 2 {
  const [r, s] = rows;
  for (let i = 0; i < r.length; i++) {
    for (let j = i + 1; j < r.length; j++) if (Math.abs(r[i] * s[j] - r[j] * s[i]) > EPS) return 2;
  }
  return [...r, ...s].some((x) => Math.abs(x) > EPS) ? 1 : 0;
}

export type Eigen2 =
  | { kind: 'complex'; re: number; im: number }
  | { kind: 'real'; values: [number, number]; vectors: [Pt, Pt]; scalar: boolean };

/** Complex eigenvalues are reported below this discriminant. */
const COMPLEX_BELOW = -1e-12;

function eigenvector(m: Mat2, lambda: number): Pt {
  const [[a, b], [c, d]] = m;
  if (Math.abs(b) > EPS) return [b, lambda - a];
  if (Math.abs(c) > EPS) return [lambda - d, c];
  return Math.abs(lambda - a) < EPS ? [1, 0] : [0, 1];
}

/**
 * Eigenvalues from trace and determinant: complex s/2 ± i·√(−Δ)/2 when Δ = s² − 4D < −1e-12,
 * else λ₁,₂ = (s ± √max(Δ, 0))/2 with an eigenvector each; `scalar` marks A = λI.
 */
export function mat2Eigen(m: Mat2): Eigen2 {
  const s = mat2Trace(m);
  const disc = s * s - 4 * mat2Det(m);
  if (disc < COMPLEX_BELOW) return { kind: 'complex', re: s / 2, im: Math.sqrt(-disc) / 2 };
  const r = Math.sqrt(Math.max(disc, 0));
  const l1 = (s + r) / 2;
  const l2 = (s - r) / 2;
  const [[a, b], [c, d]] = m;
  const scalar = Math.abs(b) < EPS && Math.abs(c) < EPS && Math.abs(a - d) < EPS;
  return {
    kind: 'real',
    values: [l1, l2],
    vectors: [eigenvector(m, l1), eigenvector(m, l2)],
    scalar,
  };
}
