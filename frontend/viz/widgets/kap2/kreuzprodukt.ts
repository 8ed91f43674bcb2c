// Cross product, parallelogram area and triple product of three typed vectors in space, with the
// worked computation as readout HTML.
import {
  EPS,
  formatNumber as f,
  formatSigned as fs,
  vecOps,
  vectorHtml as vec,
  type Pt3,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';

export interface KreuzproduktState {
  x: Pt3;
  y: Pt3;
  z: Pt3;
  /** Whether the triple product and the parallelepiped are shown. */
  spat: boolean;
}

/** u = x × y and the triple product p = (x × y) · z. */
export function crossFacts({ x, y, z }: KreuzproduktState): { u: Pt3; p: number } {
  const u = vecOps.cross(x, y);
  return { u, p: vecOps.dot(u, z) };
}

/** The three component formulas of x × y, as the readout writes them out. */
function steps(x: Pt3, y: Pt3): string[] {
  return [
    `${f(x[1])}·${fs(y[2])} − ${fs(x[2])}·${fs(y[1])}`,
    `${f(x[2])}·${fs(y[0])} − ${fs(x[0])}·${fs(y[2])}`,
    `${f(x[0])}·${fs(y[1])} − ${fs(x[1])}·${fs(y[0])}`,
  ];
}

export function kreuzproduktReadout(state: KreuzproduktState): string {
  const { x, y, z, spat } = state;
  const { u, p } = crossFacts(state);
  const area = vecOps.norm(u);
  const parts = [
    `<p>x × y = ${vec(steps(x, y))} = <b class="c-green">${vec(u)}</b></p>`,
    `<p>Fläche Parallelogramm = ‖x × y‖ = <b>${f(area, 3)}</b></p>`,
    `<p>Probe: x · (x×y) = ${f(vecOps.dot(x, u), 3)}, &nbsp; y · (x×y) = ${f(vecOps.dot(y, u), 3)} ${pill('ok', 'steht senkrecht')}</p>`,
  ];
  if (area < EPS)
    parts.push(`<p>${pill('warn', 'x × y = 0: x und y sind parallel (oder einer ist 0)')}</p>`);
  if (spat) {
    const verdict =
      Math.abs(p) < EPS
        ? pill('warn', 'komplanar: x, y, z linear abhängig')
        : pill('ok', 'x, y, z linear unabhängig');
    parts.push(
      `<p>Spatprodukt (x × y) · z = ${f(u[0])}·${fs(z[0])} + ${fs(u[1])}·${fs(z[1])} + ${fs(u[2])}·${fs(z[2])} = <b>${f(p, 3)}</b></p>`,
      `<p>Volumen V = |${f(p, 3)}| = <b class="c-violet">${f(Math.abs(p), 3)}</b> ${verdict}</p>`,
    );
  }
  return parts.join('');
}
