// The stationary points of f(x, y) in view: Newton's method on ∇f = 0 from a lattice of start
// points, each point classified by its Hessian matrix, and the readout table.
import { formatNumber as f, gradientAndHessian, partialDerivatives, type Pt } from '$lib/viz';

type Fn2 = (x: number, y: number) => number;

/** Step of the central differences for gradient and Hessian. */
export const DELTA = 1e-4;
/** Start points per side of the lattice over the view, corners and edges included. */
export const LATTICE = 11;
export const MAX_STEPS = 40;
/** Below this |det H| Newton's step is undefined, and the point's kind undecided. */
const SINGULAR = 1e-10;
const UNDECIDED = 1e-6;
const TINY_STEP = 1e-10;
/** Stationary: |∇f| below this. */
const STATIONARY = 1e-6;
/** Points closer than this are one. */
const SAME_POINT = 0.001;
/** The most points the picture and the table show. */
export const MAX_POINTS = 8;

export type Kind = 'Minimum' | 'Maximum' | 'Sattel' | 'unentschieden';

export interface StationaryPoint {
  p: Pt;
  value: number;
  /** f_xx, f_xy, f_yy. */
  hessian: [number, number, number];
  det: number;
  /** Larger first. */
  eigenvalues: [number, number];
  kind: Kind;
}

export interface Bounds {
  xmin: number;
  xmax: number;
  ymin: number;
  ymax: number;
}

/** Newton's method on ∇f = 0 from p; the end point, or null where the Hessian is singular. */
function newtonOnGradient(fn: Fn2, start: Pt): Pt | null {
  let [x, y] = start;
  for (let k = 0; k < MAX_STEPS; k++) {
    const {
      gradient: [gx, gy],
      hessian: [fxx, fxy, fyy],
    } = gradientAndHessian(fn, x, y, DELTA);
    const det = fxx * fyy - fxy * fxy;
    if (!Number.isFinite(det) || Math.abs(det) < SINGULAR) return null;
    const dx = (gx * fyy - fxy * gy) / det;
    const dy = (fxx * gy - fxy * gx) / det;
    x -= dx;
    y -= dy;
    if (Math.hypot(dx, dy) < TINY_STEP) break;
  }
  return [x, y];
}

export function classify(fn: Fn2, p: Pt): StationaryPoint {
  const { hessian } = gradientAndHessian(fn, p[0], p[1], DELTA);
  const [fxx, fxy, fyy] = hessian;
  const det = fxx * fyy - fxy * fxy;
  const half = (fxx + fyy) / 2;
  const root = Math.sqrt(Math.max(0, half * half - det));
  const kind: Kind =
    Math.abs(det) < UNDECIDED
      ? 'unentschieden'
      : det < 0
        ? 'Sattel'
        : fxx > 0
          ? 'Minimum'
          : 'Maximum';
  return { p, value: fn(...p), hessian, det, eigenvalues: [half + root, half - root], kind };
}

/** The stationary points found from the lattice over the bounds, at most MAX_POINTS of them. */
export function stationaryPoints(fn: Fn2, b: Bounds): StationaryPoint[] {
  const found: Pt[] = [];
  const inside = ([x, y]: Pt) => x > b.xmin && x < b.xmax && y > b.ymin && y < b.ymax;
  for (let i = 0; i < LATTICE; i++) {
    for (let j = 0; j < LATTICE; j++) {
      const start: Pt = [
        b.xmin + ((b.xmax - b.xmin) * i) / (LATTICE - 1),
        b.ymin + ((b.ymax - b.ymin) * j) / (LATTICE - 1),
      ];
      const end = newtonOnGradient(fn, start);
      if (!end || !inside(end)) continue;
      if (!(Math.hypot(...partialDerivatives(fn, end[0], end[1], DELTA)) < STATIONARY)) continue;
      if (found.some((q) => Math.hypot(q[0] - end[0], q[1] - end[1]) < SAME_POINT)) continue;
      found.push(end);
    }
  }
  return found.slice(0, MAX_POINTS).map((p) => classify(fn, p));
}

export function extremaReadout(points: readonly StationaryPoint[]): string {
  if (points.length === 0) return '<p class="c-muted">Kein stationärer Punkt im Bild gefunden.</p>';
  const rows = points.map(({ p, value, hessian: [fxx, fxy, fyy], det, eigenvalues, kind }) =>
    [
      `<td>(${f(p[0], 3)}; ${f(p[1], 3)})</td>`,
      `<td>${f(value, 4)}</td>`,
      `<td>[${f(fxx)} ${f(fxy)}; ${f(fxy)} ${f(fyy)}]</td>`,
      `<td>${f(det, 3)}</td>`,
      `<td>${f(eigenvalues[0])}, ${f(eigenvalues[1])}</td>`,
      `<td class="hl">${kind}</td>`,
    ].join(''),
  );
  return (
    '<div class="scrollx"><table class="grid">' +
    '<tr><th>stationärer Punkt</th><th>f</th><th>Hesse H</th><th>det H</th><th>Eigenwerte</th><th>Art</th></tr>' +
    rows.map((r) => `<tr>${r}</tr>`).join('') +
    '</table></div>' +
    '<p class="c-muted">det H &gt; 0 und f_xx &gt; 0: Minimum · det H &gt; 0 und f_xx &lt; 0: Maximum · det H &lt; 0: Sattel</p>'
  );
}
