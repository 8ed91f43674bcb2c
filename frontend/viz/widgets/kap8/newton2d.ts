// Newton's method for two equations f₁(x, y) = 0, f₂(x, y) = 0: steps with the Jacobian matrix
// by central differences, stopped where that matrix is singular, and the readout and table.
import { formatExponential, formatNumber as f, type Pt } from '$lib/viz';
import { pill } from '$lib/viz/pill';

type Fn2 = (x: number, y: number) => number;

/** Step of the central differences. */
export const DELTA = 1e-6;
/** Below this |det J| the matrix is singular outright. */
export const SINGULAR = 1e-12;
/**
 * Below this share of |ad| + |bc| the determinant ad − bc is zero within the accuracy of the
 * differences (their rounding errors are about 1e-10 of the entries): a step would divide by
 * noise and throw the point far away, so the method stops there too.
 */
export const SINGULAR_SHARE = 1e-8;
/** Below this ‖f‖ the point counts as the intersection. */
export const CONVERGED = 1e-7;

export interface NewtonRun {
  /** The start point and the point after each step made. */
  points: Pt[];
  /** ‖(f₁, f₂)‖ at each point. */
  norms: number[];
}

/** The Jacobian entries a = ∂f₁/∂x, b = ∂f₁/∂y, c = ∂f₂/∂x, d = ∂f₂/∂y at p. */
export function jacobian(f1: Fn2, f2: Fn2, [x, y]: Pt): [number, number, number, number] {
  const dx = (g: Fn2) => (g(x + DELTA, y) - g(x - DELTA, y)) / (2 * DELTA);
  const dy = (g: Fn2) => (g(x, y + DELTA) - g(x, y - DELTA)) / (2 * DELTA);
  return [dx(f1), dy(f1), dx(f2), dy(f2)];
}

/** Whether det J = ad − bc is unusable: not finite, zero, or zero within the accuracy. */
export function isSingular([a, b, c, d]: readonly number[]): boolean {
  const det = a * d - b * c;
  return (
    !Number.isFinite(det) ||
    Math.abs(det) < SINGULAR ||
    Math.abs(det) <= SINGULAR_SHARE * (Math.abs(a * d) + Math.abs(b * c))
  );
}

/** At most `steps` Newton steps from `start`; fewer when the Jacobian becomes singular. */
export function newtonRun(f1: Fn2, f2: Fn2, start: Pt, steps: number): NewtonRun {
  const norm = ([x, y]: Pt) => Math.hypot(f1(x, y), f2(x, y));
  const points: Pt[] = [start];
  for (let k = 0; k < steps; k++) {
    const p = points[k];
    const J = jacobian(f1, f2, p);
    if (isSingular(J)) break;
    const [a, b, c, d] = J;
    const det = a * d - b * c;
    const [v1, v2] = [f1(...p), f2(...p)];
    points.push([p[0] - (v1 * d - b * v2) / det, p[1] - (a * v2 - v1 * c) / det]);
  }
  return { points, norms: points.map(norm) };
}

/** The norm as the table writes it: exponential with two decimals, "2,57e-7". */
export const normText = (v: number): string => formatExponential(v, 2);

export function newtonReadout(run: NewtonRun, steps: number): string {
  const last = run.points[run.points.length - 1];
  const norm = run.norms[run.norms.length - 1];
  if (run.points.length - 1 < steps)
    return `<p>${pill('bad', 'Jacobi-Matrix singulär: Abbruch.')}</p>`;
  if (norm < CONVERGED)
    return `<p>${pill('ok', `Schnittpunkt gefunden: (${f(last[0], 6)}; ${f(last[1], 6)})`)}</p>`;
  return `<p>${pill('warn', `noch nicht konvergiert, ‖f‖ = ${normText(norm)} mehr Schritte probieren`)}</p>`;
}

export function newtonTable(run: NewtonRun): string {
  const rows = run.points.map(
    ([x, y], k) =>
      `<tr><td>${k}</td><td>${f(x, 8)}</td><td>${f(y, 8)}</td><td>${normText(run.norms[k])}</td></tr>`,
  );
  return (
    '<table class="grid"><tr><th>k</th><th>x⁽ᵏ⁾</th><th>y⁽ᵏ⁾</th><th>‖f(x⁽ᵏ⁾)‖</th></tr>' +
    rows.join('') +
    '</table>'
  );
}
