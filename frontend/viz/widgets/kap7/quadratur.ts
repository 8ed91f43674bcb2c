// Trapezoidal and Simpson approximations of ∫ f over [a, b] with N panels, their errors against
// a fine reference, the panels as drawn shapes and the readouts.
import { formatExponential, formatNumber as f, simpson, type Pt } from '$lib/viz';
import { INTERVAL_WARNING, isInterval, valueRange } from './interval';

type Fn = (x: number) => number;
export type Rule = 'trapez' | 'simpson';

/** Simpson intervals of the reference value E. */
export const REFERENCE_INTERVALS = 20000;
/** The panel counts of the error table: each doubles the one before. */
export const TABLE_N = [1, 2, 4, 8, 16] as const;
/** Samples that set the chart's value range. */
export const SCALE_SAMPLES = 200;
/** Samples of each Simpson parabola between its outer nodes. */
export const ARC_SAMPLES = 31;

/** T(N) = h·((f(a) + f(b))/2 + Σ f(a + kh)), h = (b − a)/N. */
export function trapezoid(fn: Fn, a: number, b: number, N: number): number {
  const h = (b - a) / N;
  let sum = (fn(a) + fn(b)) / 2;
  for (let k = 1; k < N; k++) sum += fn(a + k * h);
  return h * sum;
}

/** Σ(N): Simpson over N double panels, so f is evaluated at 2N + 1 points. */
export function simpsonPanels(fn: Fn, a: number, b: number, N: number): number {
  return simpson(fn, a, b, 2 * N);
}

/** The last reference value: the readout and the table both need it, and a change of N keeps it. */
let lastReference = { fn: null as Fn | null, a: NaN, b: NaN, value: NaN };

/** E = S(f, a, b, 20000), the value the approximations are compared with. */
export function reference(fn: Fn, a: number, b: number): number {
  const last = lastReference;
  if (last.fn === fn && last.a === a && last.b === b) return last.value;
  lastReference = { fn, a, b, value: simpson(fn, a, b, REFERENCE_INTERVALS) };
  return lastReference.value;
}

export interface Panels {
  /** Closed outlines in world coordinates, each from the axis up to f's stand-in and back. */
  shapes: Pt[][];
  /** The nodes of the Simpson parabolas (none for the trapezoids). */
  nodes: Pt[];
}

/** The value at x of the parabola through (x0, y0), (x0 + h, y1), (x0 + 2h, y2) (Lagrange). */
function parabola(x0: number, h: number, [y0, y1, y2]: readonly number[], x: number): number {
  const t = (x - x0) / h; // 0, 1, 2 at the nodes
  return (y0 * (t - 1) * (t - 2)) / 2 - y1 * t * (t - 2) + (y2 * t * (t - 1)) / 2;
}

/** The N panels of the rule as shapes; a panel with a node where f has no value is left out. */
export function panels(fn: Fn, a: number, b: number, N: number, rule: Rule): Panels {
  const shapes: Pt[][] = [];
  const nodes: Pt[] = [];
  const width = (b - a) / N;
  for (let k = 0; k < N; k++) {
    const x0 = a + k * width;
    const x1 = k === N - 1 ? b : x0 + width;
    if (rule === 'trapez') {
      const [y0, y1] = [fn(x0), fn(x1)];
      if (Number.isFinite(y0) && Number.isFinite(y1))
        shapes.push([
          [x0, 0],
          [x1, 0],
          [x1, y1],
          [x0, y0],
        ]);
      continue;
    }
    const h = (x1 - x0) / 2;
    const ys = [fn(x0), fn(x0 + h), fn(x1)];
    if (!ys.every(Number.isFinite)) continue;
    const arc: Pt[] = [];
    for (let i = 0; i < ARC_SAMPLES; i++) {
      const x = x0 + (2 * h * i) / (ARC_SAMPLES - 1);
      arc.push([x, parabola(x0, h, ys, x)]);
    }
    shapes.push([[x0, 0], ...arc, [x1, 0]]);
    nodes.push([x0, ys[0]], [x0 + h, ys[1]], [x1, ys[2]]);
  }
  return { shapes, nodes };
}

/** The chart's ranges: [a, b] with a twentieth on either side, and the values with the axis. */
export function quadraturView(fn: Fn, a: number, b: number): [number, number, number, number] {
  const margin = 0.05 * (b - a);
  const [lo, hi] = valueRange(fn, a, b, SCALE_SAMPLES);
  return [a - margin, b + margin, lo, hi * 1.1 + 0.01];
}

export function quadraturReadout(fn: Fn, a: number, b: number, N: number): string {
  if (!isInterval(a, b)) return INTERVAL_WARNING;
  return (
    `<p>exakt ≈ <b>${f(reference(fn, a, b), 8)}</b> &nbsp; ` +
    `Trapez (N = ${N}): ${f(trapezoid(fn, a, b, N), 8)} &nbsp; ` +
    `Simpson (N = ${N}): ${f(simpsonPanels(fn, a, b, N), 8)}</p>`
  );
}

/** The error table for N = 1, 2, 4, 8, 16; empty while the interval is. */
export function errorTable(fn: Fn, a: number, b: number): string {
  if (!isInterval(a, b)) return '';
  const exact = reference(fn, a, b);
  const row = (name: string, rule: (fn: Fn, a: number, b: number, N: number) => number) =>
    `<tr><th>${name}</th>${TABLE_N.map(
      (N) => `<td>${formatExponential(Math.abs(rule(fn, a, b, N) - exact), 2)}</td>`,
    ).join('')}</tr>`;
  return (
    `<table class="grid"><tr><th>N</th>${TABLE_N.map((N) => `<th>${N}</th>`).join('')}</tr>` +
    row('Fehler Trapez', trapezoid) +
    row('Fehler Simpson', simpsonPanels) +
    '</table>' +
    '<p class="c-muted">Bei Verdopplung von N: Trapez-Fehler ≈ ÷4, Simpson-Fehler ≈ ÷16 (für glatte f).</p>'
  );
}
