// Newton's interpolation polynomial through placed points: the divided-difference scheme, the
// polynomial in nested form, which points may be added, the scheme's table and the readout.
import { EPS, formatNumber as f, shiftedX, subscriptDigits, type Pt } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export const START_POINTS: readonly Pt[] = [
  [0, 1],
  [1, 3],
  [2, 2],
  [3, 5],
];
export const MAX_POINTS = 7;
export const MIN_POINTS = 2;
/** A point added by a click lands on this grid. */
export const CLICK_GRID = 0.25;

/** Whether two points share an x: then no interpolation polynomial exists. */
export function sharedX(points: readonly Pt[]): boolean {
  return points.some((p, i) => points.some((q, k) => k > i && Math.abs(p[0] - q[0]) < EPS));
}

/** Whether a point at x may join: fewer than the most points, and no point has that x yet. */
export function canAdd(points: readonly Pt[], x: number): boolean {
  return points.length < MAX_POINTS && points.every((p) => Math.abs(p[0] - x) >= EPS);
}

/** The columns of the scheme: column 0 the yₖ, column j the j-th divided differences. */
export function dividedDifferences(points: readonly Pt[]): number[][] {
  const columns = [points.map((p) => p[1])];
  for (let j = 1; j < points.length; j++) {
    const prev = columns[j - 1];
    columns.push(
      prev.slice(1).map((next, k) => (next - prev[k]) / (points[k + j][0] - points[k][0])),
    );
  }
  return columns;
}

/** The coefficients bⱼ: the first entries of the columns, the scheme's upper diagonal. */
export const coefficients = (columns: readonly number[][]): number[] => columns.map((c) => c[0]);

/** p(x) = b₀ + b₁(x − x₀) + …, evaluated from the inside out. */
export function newtonEval(points: readonly Pt[], b: readonly number[], x: number): number {
  let v = b[b.length - 1];
  for (let k = b.length - 2; k >= 0; k--) v = v * (x - points[k][0]) + b[k];
  return v;
}

export const SHARED_X = pill(
  'bad',
  'Zwei Punkte haben dasselbe x. Dann gibt es kein Interpolationspolynom.',
);

export function newtonTable(points: readonly Pt[]): string {
  const n = points.length;
  const columns = dividedDifferences(points);
  const head = ['xₖ', 'yₖ', ...columns.slice(1).map((_, j) => `${j + 1}. Diff.`)];
  const rows = Array.from({ length: 2 * n - 1 }, (_, r) => {
    const x = r % 2 === 0 ? f(points[r / 2][0]) : '';
    const cells = columns.map((column, j) => {
      const i = (r - j) / 2;
      if (!Number.isInteger(i) || i < 0 || i + j >= n) return '<td></td>';
      return `<td${i === 0 ? ' class="hl"' : ''}>${f(column[i], 3)}</td>`;
    });
    return `<tr><td>${x}</td>${cells.join('')}</tr>`;
  });
  return (
    `<table class="grid"><tr>${head.map((h) => `<th>${h}</th>`).join('')}</tr>` +
    rows.join('') +
    '</table>'
  );
}

export function newtonReadout(points: readonly Pt[]): string {
  if (sharedX(points)) return `<p>${SHARED_X}</p>`;
  const b = coefficients(dividedDifferences(points));
  const named = b.map((bj, j) => `b${subscriptDigits(j)} = ${f(bj, 3)}`).join(', ');
  const terms = b.map(
    (bj, j) =>
      f(bj, 3) +
      points
        .slice(0, j)
        .map((p) => shiftedX(p[0]))
        .join(''),
  );
  const n = points.length;
  return (
    `<p>Koeffizienten (gelb, oberste Schräge): ${named}</p>` +
    `<p class="big c-green">p(x) = ${terms.join(' + ').replaceAll('+ −', '− ')}</p>` +
    `<p class="c-muted">${n} Punkte, Grad ≤ ${n - 1}. Ein neuer Punkt fügt nur einen Summanden hinzu.</p>`
  );
}
