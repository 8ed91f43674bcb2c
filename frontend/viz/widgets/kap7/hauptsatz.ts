// The area function F(x) = ∫₀ˣ f(t) dt as a table on [0, 6], read at a dragged x, and the
// readout that puts its slope next to f(x).
import { clamp, formatNumber as f } from '$lib/viz';
import { finiteRangeWithZero } from './interval';

type Fn = (x: number) => number;

/** x runs over [0, T_MAX]; the table has GRID intervals there. */
export const T_MAX = 6;
export const GRID = 600;
/** Rectangles that shade the area from 0 to x. */
export const AREA_SLICES = 200;

/** tᵢ = 6i/600, the table's grid. */
export const gridPoint = (i: number): number => (T_MAX * i) / GRID;

/** F at the grid points by the trapezoidal rule, F(0) = 0; a gap in f leaves F unknown after it. */
export function areaTable(fn: Fn): Float64Array {
  const table = new Float64Array(GRID + 1);
  let prev = fn(0);
  for (let i = 1; i <= GRID; i++) {
    const y = fn(gridPoint(i));
    table[i] = table[i - 1] + ((prev + y) / 2) * (T_MAX / GRID);
    prev = y;
  }
  return table;
}

/** F(x): the table value at the grid point nearest to x. */
export function areaAt(table: Float64Array, x: number): number {
  return table[clamp(Math.round((x / T_MAX) * GRID), 0, GRID)];
}

/** The smallest and largest finite entry together with 0, widened by 0.1 on both sides. */
export function paddedRange(values: Iterable<number>): [number, number] {
  const [lo, hi] = finiteRangeWithZero(values);
  return [lo - 0.1, hi + 0.1];
}

/** f at the table's grid points, for the upper chart's value range. */
export function gridValues(fn: Fn): number[] {
  return Array.from({ length: GRID + 1 }, (_, i) => fn(gridPoint(i)));
}

export function hauptsatzReadout(fn: Fn, table: Float64Array, x: number): string {
  return (
    `<p>x = ${f(x)}: &nbsp; F(x) = ∫₀ˣ f(t) dt = <b class="c-green">${f(areaAt(table, x), 4)}</b>` +
    ' &nbsp; (grün zählt positiv, rot negativ)</p>' +
    `<p>Steigung von F bei x = <b>${f(fn(x), 4)}</b> = f(x): Das ist der Hauptsatz F′ = f.</p>`
  );
}
