// A 2×2 matrix as a map of the plane: its columns are the images of e₁ and e₂, its determinant
// the factor on areas, its eigenvectors the directions it keeps.
import {
  EPS,
  formatNumber as f,
  formatSigned as fs,
  mat2Apply,
  mat2Det,
  mat2Eigen,
  matrixHtml,
  tupleText,
  vectorHtml,
  type Mat2,
  type Pt,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';

/** √½ as the field shows it, rounded to three decimals. */
const ROT = 0.707;

/** The presets (a₁₁, a₁₂, a₂₁, a₂₂), written into the fields as they stand. */
export const MAP_PRESETS: Record<string, readonly number[]> = {
  shear: [1, 1, 0, 1],
  rot: [ROT, -ROT, ROT, ROT],
  refl: [1, 0, 0, -1],
  stretch: [2, 0, 0, 0.5],
  sing: [1, 2, 0.5, 1],
  ex: [1, 4, 2, 3],
};

export const toMat2 = ([a, b, c, d]: readonly number[]): Mat2 => [
  [a, b],
  [c, d],
];

export function rank2(m: Mat2): 0 | 1 | 2 {
  if (Math.abs(mat2Det(m)) > EPS) return 2;
  return m.flat().some((x) => Math.abs(x) > EPS) ? 1 : 0;
}

function areaLine(D: number): string {
  if (Math.abs(D) < EPS)
    return pill(
      'bad',
      'det = 0: Die Ebene wird zusammengequetscht. A ist singulär, nicht invertierbar.',
    );
  if (D < 0)
    return `${pill('warn', `det &lt; 0: gespiegelt, Flächen ×${f(Math.abs(D), 3)}`)} ${pill('ok', 'invertierbar')}`;
  return pill('ok', `Flächen werden mit ${f(D, 3)} multipliziert, A ist invertierbar`);
}

function eigenLine(m: Mat2): string {
  const e = mat2Eigen(m);
  if (e.kind === 'complex')
    return `Eigenwerte: λ = ${f(e.re, 3)} ± ${f(e.im, 3)}i (komplex): Keine Richtung bleibt erhalten.`;
  const [l1, l2] = e.values;
  const tail = e.scalar
    ? ' (A = λI, jeder Vektor ist Eigenvektor)'
    : ` &nbsp; Eigenvektoren ${vectorHtml([...e.vectors[0]])}, ${vectorHtml([...e.vectors[1]])}`;
  return `Eigenwerte: λ₁ = ${f(l1, 3)}, λ₂ = ${f(l2, 3)}${tail}`;
}

/** The readout, always for the full matrix A (not for the frame of the deformation). */
export function abbildungReadout(m: Mat2, x: Pt): string {
  const [[a, b], [c, d]] = m;
  const D = mat2Det(m);
  const col1 = tupleText([a, c], 3);
  const col2 = tupleText([b, d], 3);
  return [
    `<p>A = ${matrixHtml(m, 3)} &nbsp; 1. Spalte = Ae₁ = <span class="c-ink">${col1}</span>, 2. Spalte = Ae₂ = <span class="c-red">${col2}</span></p>`,
    `<p>A x = ${f(x[0])}·${col1} + ${f(x[1])}·${col2} = <b class="c-green">${tupleText(mat2Apply(m, x), 3)}</b> (Linearkombination der Spalten)</p>`,
    `<p>det A = ad − bc = ${f(a, 3)}·${fs(d, 3)} − ${fs(b, 3)}·${fs(c, 3)} = <b>${f(D, 3)}</b> &nbsp; Rang ${rank2(m)}</p>`,
    `<p>${areaLine(D)}</p>`,
    `<p>${eigenLine(m)}</p>`,
  ].join('');
}
