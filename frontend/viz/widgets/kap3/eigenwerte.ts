// A unit vector x and its image Ax: x is an eigen direction when Ax points along x (or
// vanishes); the characteristic polynomial and its roots, real or complex.
import {
  clamp,
  formatNumber as f,
  formatSigned as fs,
  mat2Apply,
  mat2Det,
  mat2Eigen,
  mat2Trace,
  vecOps,
  vectorHtml,
  type Mat2,
  type Pt,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';

export const EIGEN_PRESETS: Record<string, readonly number[]> = {
  ex: [1, 4, 2, 3],
  sym: [2, 1, 1, 2],
  diag: [2, 0, 0, 0.5],
  shear: [1, 1, 0, 1],
  rot: [0, -1, 1, 0],
};

/** Below this length Ax counts as zero, and x as an eigenvector of the eigenvalue 0. */
const ZERO_IMAGE = 1e-6;
/** x is an eigen direction when the sine of its angle to Ax is below this. */
const EIGEN_SINE = 0.025;
/** Directions sampled to fit the view around the image of the unit circle. */
const FIT_DIRECTIONS = 64;

export const unit = (theta: number): Pt => [Math.cos(theta), Math.sin(theta)];

export function isEigenDirection(m: Mat2, x: Pt): boolean {
  const ax = mat2Apply(m, x);
  const len = vecOps.norm(ax);
  return len < ZERO_IMAGE || Math.abs(vecOps.det2(x, ax)) / len < EIGEN_SINE;
}

/** The view's span: the image of the unit circle with room around it, within 5 … 30. */
export function fittedSpan(m: Mat2): number {
  let rho = 1;
  for (let k = 0; k < FIT_DIRECTIONS; k++)
    rho = Math.max(rho, vecOps.norm(mat2Apply(m, unit((2 * Math.PI * k) / FIT_DIRECTIONS))));
  return clamp(2.5 * rho + 1, 5, 30);
}

/**
 * The angles in [0, 2π) of the real eigen directions, both ways along each: where the round trip
 * pauses. Empty for complex eigenvalues and for A = λI (where every direction is one).
 */
export function eigenAngles(m: Mat2): number[] {
  const e = mat2Eigen(m);
  if (e.kind === 'complex' || e.scalar) return [];
  const angles = e.vectors.flatMap(([x, y]) => [Math.atan2(y, x), Math.atan2(-y, -x)]);
  const turned = angles.map((a) => (a + 2 * Math.PI) % (2 * Math.PI));
  return [...new Set(turned.map((a) => Number(a.toFixed(12))))].sort((a, b) => a - b);
}

/** The first eigen direction after θ going anticlockwise (θ itself excluded), or null. */
export function nextEigenAngle(m: Mat2, theta: number): number | null {
  const angles = eigenAngles(m);
  if (!angles.length) return null;
  const from = ((theta % (2 * Math.PI)) + 2 * Math.PI) % (2 * Math.PI);
  return angles.find((a) => a > from + 1e-9) ?? angles[0];
}

export function eigenwerteReadout(m: Mat2, x: Pt): string {
  const ax = mat2Apply(m, x);
  const len = vecOps.norm(ax) || 1;
  const gamma = (Math.acos(clamp(vecOps.dot(x, ax) / len, -1, 1)) * 180) / Math.PI;
  const lambda = vecOps.dot(x, ax);
  const s = mat2Trace(m);
  const D = mat2Det(m);
  const found = isEigenDirection(m, x)
    ? pill('ok', `Eigenvektor gefunden: Ax = ${f(lambda, 3)}·x, also λ = ${f(lambda, 3)}`)
    : pill('info', 'Ax zeigt in eine andere Richtung, x ist kein Eigenvektor');
  const e = mat2Eigen(m);
  const roots =
    e.kind === 'complex'
      ? `λ = ${f(e.re, 3)} ± ${f(e.im, 3)}i: ${pill('warn', 'komplex, keine reelle Eigenrichtung')}`
      : `λ₁ = ${f(e.values[0], 3)}, λ₂ = ${f(e.values[1], 3)} &nbsp; Probe: λ₁+λ₂ = ${f(e.values[0] + e.values[1], 3)} = Spur, &nbsp; λ₁·λ₂ = ${f(e.values[0] * e.values[1], 3)} = det`;
  return [
    `<p>x = ${vectorHtml([...x], 3)} &nbsp; Ax = ${vectorHtml([...ax], 3)} &nbsp; Winkel zwischen x und Ax: ${f(gamma, 1)}°</p>`,
    `<p>${found}</p>`,
    `<p>Charakteristisches Polynom: det(A − λI) = λ² − ${fs(s, 3)}λ + ${fs(D, 3)} = 0</p>`,
    `<p>${roots}</p>`,
  ].join('');
}
