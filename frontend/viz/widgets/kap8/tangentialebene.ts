// The tangent plane of z = f(x, y) at (x₀, y₀): its equation in point form and in normal form,
// the normal vector, and the readout.
import { formatNumber, MINUS, partialDerivatives, shiftedX, type Pt3 } from '$lib/viz';

type Fn2 = (x: number, y: number) => number;

/** Step of the central differences. */
export const DELTA = 1e-5;

export interface TangentPlane {
  z0: number;
  fx: number;
  fy: number;
  /** t(x, y) = c + f_x·x + f_y·y. */
  c: number;
  t: Fn2;
  /** The unit normal pointing upwards: (−f_x, −f_y, 1) normalised. */
  normal: Pt3;
}

export function tangentPlane(fn: Fn2, x0: number, y0: number): TangentPlane {
  const z0 = fn(x0, y0);
  const [fx, fy] = partialDerivatives(fn, x0, y0, DELTA);
  const length = Math.hypot(fx, fy, 1);
  return {
    z0,
    fx,
    fy,
    c: z0 - fx * x0 - fy * y0,
    t: (x, y) => z0 + fx * (x - x0) + fy * (y - y0),
    normal: [-fx / length, -fy / length, 1 / length],
  };
}

const f3 = (v: number) => formatNumber(v, 3);

/** " + 1,25" or " − 1,25": the sign of the shown (rounded) value, then its magnitude. */
function signed(v: number): string {
  const text = f3(v);
  return text.startsWith(MINUS) ? ` ${MINUS} ${text.slice(1)}` : ` + ${text}`;
}

export function tangentialebeneReadout(fn: Fn2, x0: number, y0: number): string {
  const { z0, fx, fy, c } = tangentPlane(fn, x0, y0);
  return (
    `<p>Berührpunkt (${formatNumber(x0)}; ${formatNumber(y0)}; ${f3(z0)}), f_x = ${f3(fx)}, f_y = ${f3(fy)}</p>` +
    `<p class="big">t(x, y) = ${f3(z0)}${signed(fx)}${shiftedX(x0)}${signed(fy)}${shiftedX(y0, 2, 'y')}</p>` +
    `<p>= ${f3(fx)}x${signed(fy)}y${signed(c)}, &nbsp; Normalenvektor (f_x, f_y, −1) = (${f3(fx)}; ${f3(fy)}; −1) (grün umgedreht nach oben)</p>`
  );
}
