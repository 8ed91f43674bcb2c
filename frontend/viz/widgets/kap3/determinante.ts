// The determinant of a 3×3 matrix by Sarrus's rule (six diagonal products in the scheme with the
// first two columns repeated) and by Laplace expansion along the first column.
import { EPS, formatNumber as f, formatSigned as fs, MINUS, subscriptDigits } from '$lib/viz';
import { pill } from '$lib/viz/pill';

/** The nine entries in row order. */
export type Mat3 = readonly number[];

export const DET_PRESETS: Record<string, Mat3> = {
  a: [1, 2, 3, 1, 2, 4, 2, 1, 2],
  b: [1, 1, 2, 1, -2, 2, 1, 3, 2],
};

/** Columns of the Sarrus scheme: the matrix and its first two columns once more. */
export const SCHEME_COLUMNS = 5;

export interface SarrusTerm {
  sign: 1 | -1;
  /** (row, column) in the scheme of five columns. */
  cells: readonly (readonly [number, number])[];
}

export const SARRUS_TERMS: readonly SarrusTerm[] = [
  ...[0, 1, 2].map((j) => ({
    sign: 1 as const,
    cells: [0, 1, 2].map((r) => [r, j + r] as const),
  })),
  ...[0, 1, 2].map((j) => ({
    sign: -1 as const,
    cells: [0, 1, 2].map((r) => [r, j + 2 - r] as const),
  })),
];

const entry = (a: Mat3, r: number, c: number): number => a[3 * r + (c % 3)];

/** The text of the scheme cell (row, column 0 … 4). */
export function schemeCell(a: Mat3, r: number, c: number): string {
  return f(entry(a, r, c));
}

/** The highlight of a scheme cell while a term is lit: `pos`, `neg` or none. */
export function cellMark(term: SarrusTerm | null, r: number, c: number): 'pos' | 'neg' | '' {
  if (!term?.cells.some(([tr, tc]) => tr === r && tc === c)) return '';
  return term.sign > 0 ? 'pos' : 'neg';
}

export function termValue(a: Mat3, t: SarrusTerm): number {
  return t.sign * t.cells.reduce((p, [r, c]) => p * entry(a, r, c), 1);
}

/** "+ a₁₁a₂₂a₃₃ = +(1·2·2) = 4" */
export function termText(a: Mat3, t: SarrusTerm): string {
  const sign = t.sign > 0 ? '+' : MINUS;
  const names = t.cells.map(([r, c]) => 'a' + subscriptDigits(`${r + 1}${(c % 3) + 1}`)).join('');
  const factors = t.cells.map(([r, c]) => fs(entry(a, r, c))).join('·');
  return `${sign} ${names} = ${sign}(${factors}) = ${f(termValue(a, t))}`;
}

export function det3(a: Mat3): number {
  return SARRUS_TERMS.reduce((s, t) => s + termValue(a, t), 0);
}

/** The 2×2 minor left when row i and the first column are removed. */
function minor(a: Mat3, i: number): number {
  const [r, s] = [0, 1, 2].filter((k) => k !== i);
  return entry(a, r, 1) * entry(a, s, 2) - entry(a, r, 2) * entry(a, s, 1);
}

export function determinanteReadout(a: Mat3): string {
  const det = det3(a);
  const [m1, m2, m3] = [0, 1, 2].map((i) => minor(a, i));
  const laplace = a[0] * m1 - a[3] * m2 + a[6] * m3;
  const verdict =
    Math.abs(det) < EPS
      ? pill('bad', 'det = 0: A ist singulär, Zeilen bzw. Spalten sind linear abhängig')
      : pill('ok', 'det ≠ 0: A ist regulär (invertierbar)');
  return [
    `<p class="big">Sarrus: det A = <b>${f(det)}</b></p>`,
    `<p>Laplace, 1. Spalte: ${f(a[0])}·(${f(m1)}) − ${fs(a[3])}·(${f(m2)}) + ${fs(a[6])}·(${f(m3)}) = ${f(laplace)}</p>`,
    `<p>${verdict}</p>`,
  ].join('');
}
