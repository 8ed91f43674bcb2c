// The gradient of f(x, y) at a point, the derivative along a unit direction v at an angle θ,
// and the readout that compares the two.
import { clamp, formatNumber as f, partialDerivatives, type Pt } from '$lib/viz';

type Fn2 = (x: number, y: number) => number;

/** Step of the central differences. */
export const DELTA = 1e-5;
/** The gradient arrow is drawn at most this long; a longer gradient is shortened. */
export const MAX_ARROW = 1.6;
/** Below this |∇f| the gradient counts as zero (no direction, no angle). */
const FLAT = 1e-9;

export interface GradientAt {
  value: number;
  fx: number;
  fy: number;
  length: number;
  v: Pt;
  /** ∂ᵥf = ∇f · v. */
  dv: number;
  /** The angle between v and ∇f in degrees; 0 where ∇f = 0. */
  angle: number;
  /** The drawing scale of the gradient arrow, so that it is at most MAX_ARROW long. */
  k: number;
}

export function gradientAt(fn: Fn2, [x, y]: Pt, thetaDeg: number): GradientAt {
  const [fx, fy] = partialDerivatives(fn, x, y, DELTA);
  const length = Math.hypot(fx, fy);
  const theta = (thetaDeg * Math.PI) / 180;
  const v: Pt = [Math.cos(theta), Math.sin(theta)];
  const dv = fx * v[0] + fy * v[1];
  const flat = !(length > FLAT);
  return {
    value: fn(x, y),
    fx,
    fy,
    length,
    v,
    dv,
    angle: flat ? 0 : (Math.acos(clamp(dv / length, -1, 1)) * 180) / Math.PI,
    k: flat ? 0 : Math.min(MAX_ARROW, length) / length,
  };
}

export function gradientReadout(fn: Fn2, p: Pt, thetaDeg: number): string {
  const g = gradientAt(fn, p, thetaDeg);
  const along =
    Math.abs(g.dv) < 0.001 * (1 + g.length)
      ? 'v steht senkrecht auf ∇f: Du läufst entlang der Höhenlinie.'
      : `Maximal möglich ist |∇f| = ${f(g.length, 3)} in Gradientenrichtung.`;
  const shortened = g.length > MAX_ARROW ? ' (Gradientenpfeil verkürzt gezeichnet)' : '';
  return (
    `<p>Punkt (${f(p[0])}; ${f(p[1])}): f = ${f(g.value, 4)}</p>` +
    `<p class="c-green">f_x = ${f(g.fx, 4)}, f_y = ${f(g.fy, 4)}, &nbsp; ∇f = (${f(g.fx, 3)}; ${f(g.fy, 3)}), |∇f| = ${f(g.length, 4)}</p>` +
    `<p class="c-violet">v = (${f(g.v[0], 3)}; ${f(g.v[1], 3)}): ∂ᵥf = ∇f · v = <b>${f(g.dv, 4)}</b> &nbsp; (Winkel zu ∇f: ${f(g.angle, 1)}°)</p>` +
    `<p class="c-muted">${along}${shortened}</p>`
  );
}
