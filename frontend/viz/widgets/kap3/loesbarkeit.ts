// Solvability of a 2×2 system by the ranks of A and (A|b): one solution (Cramer), infinitely
// many (a line of solutions) or none, told for the row picture and for the column picture.
import {
  EPS,
  formatNumber as f,
  mat2Det,
  mat2Solve,
  matrixHtml,
  rank2Rows,
  vectorHtml,
  type Pt,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';
import { equationOf, matrixOf, rhsOf, type System2 } from './system2';

export type SolvCase = 'one' | 'inf' | 'none';
export type Picture = 'row' | 'col';

export const SOLV_PRESETS: Record<string, System2> = {
  one: [1, 1, 1, 1, 2, 2],
  inf: [1, 2, 3, 2, 4, 6],
  none: [1, 2, 1, 2, 4, 4],
};

export interface Solvability {
  rank: 0 | 1 | 2;
  rankAb: 0 | 1 | 2;
  kase: SolvCase;
  /** The solution in case `one`. */
  x: Pt | null;
  /** The equation (0 or 1) whose line carries the solutions when the rank is 1. */
  lead: number;
  /** The equations whose left side is all zero: they read 0 = b. */
  zeroRows: number[];
}

export function solvability(s: System2): Solvability {
  const [a11, a12, b1, a21, a22, b2] = s;
  const rank = rank2Rows([
    [a11, a12],
    [a21, a22],
  ]);
  const rankAb = rank2Rows([
    [a11, a12, b1],
    [a21, a22, b2],
  ]);
  const kase: SolvCase = rank < rankAb ? 'none' : rank === 2 ? 'one' : 'inf';
  const zeroRows = [0, 1].filter((i) => {
    const [a, b] = equationOf(s, i);
    return Math.abs(a) <= EPS && Math.abs(b) <= EPS;
  });
  return {
    rank,
    rankAb,
    kase,
    x: kase === 'one' ? mat2Solve(matrixOf(s), rhsOf(s)) : null,
    // the first equation unless it has no line: then the second carries the solutions
    lead: zeroRows.includes(0) ? 1 : 0,
    zeroRows,
  };
}

const CASE_PILLS: Record<SolvCase, string> = {
  one: pill('ok', 'genau eine Lösung'),
  inf: pill('warn', 'unendlich viele Lösungen'),
  none: pill('bad', 'keine Lösung'),
};

/** An equation without x₁ and x₂ is no line: it holds everywhere (0 = 0) or nowhere. */
function zeroRowLine(s: System2, i: number): string {
  const b = equationOf(s, i)[2];
  return Math.abs(b) > EPS
    ? `<p>${pill('bad', `Gl. ${i + 1} lautet 0 = ${f(b)}: Kein Punkt erfüllt sie.`)}</p>`
    : `<p>${pill('info', `Gl. ${i + 1} lautet 0 = 0: Sie gilt für jeden Punkt.`)}</p>`;
}

function explanation(s: System2, sol: Solvability, picture: Picture): string {
  const row = picture === 'row';
  const zero = sol.zeroRows.length > 0;
  if (sol.kase === 'one')
    return row
      ? 'Die beiden Geraden schneiden sich in genau einem Punkt.'
      : 'b ist eindeutig aus a₁ und a₂ zusammensetzbar.';
  if (sol.kase === 'none') {
    if (row)
      return zero
        ? 'Kein Punkt erfüllt beide Gleichungen.'
        : 'Die Geraden sind parallel. Kein Punkt erfüllt beide Gleichungen.';
    return sol.rank === 0
      ? 'a₁ und a₂ sind null und erreichen nur den Nullpunkt. Keine Kombination erreicht b.'
      : 'b liegt nicht auf der Geraden, die a₁ und a₂ aufspannen. Keine Kombination erreicht b.';
  }
  if (sol.rank === 0)
    return row
      ? 'Beide Gleichungen lauten 0 = 0. Jeder Punkt der Ebene ist eine Lösung.'
      : 'a₁, a₂ und b sind null. Jede Kombination ergibt b, jedes x ist eine Lösung.';
  if (row)
    return zero
      ? 'Nur eine Gleichung beschreibt eine Gerade. Jeder Punkt darauf ist eine Lösung.'
      : 'Beide Gleichungen beschreiben dieselbe Gerade. Jeder Punkt darauf ist eine Lösung.';
  return 'b liegt auf der gelben Geraden. Es gibt unendlich viele Kombinationen.';
}

/** x = special solution + t·direction from the leading equation α·x₁ + β·x₂ = γ. */
function solutionSet(s: System2, lead: number): string {
  const [alpha, beta, gamma] = equationOf(s, lead);
  if (Math.abs(alpha) > EPS)
    return (
      `<p>Lösungsmenge: x = ${vectorHtml([gamma / alpha, 0], 3)} + t·${vectorHtml([-beta / alpha, 1], 3)}, t ∈ ℝ</p>` +
      '<p class="c-muted">spezielle Lösung + Vielfache eines Kernvektors</p>'
    );
  return `<p>Lösungsmenge: x = ${vectorHtml([0, gamma / beta], 3)} + t·${vectorHtml([1, 0])}, t ∈ ℝ</p>`;
}

export function loesbarkeitReadout(s: System2, picture: Picture): string {
  const [a11, a12, b1, a21, a22, b2] = s;
  const sol = solvability(s);
  const parts = [
    `<p>(A|b) = ${matrixHtml([
      [a11, a12, '|', b1],
      [a21, a22, '|', b2],
    ])}</p>`,
    `<p>Rang(A) = <b>${sol.rank}</b>, &nbsp; Rang(A|b) = <b>${sol.rankAb}</b>, &nbsp; n = 2 Unbekannte</p>`,
    `<p>${CASE_PILLS[sol.kase]}</p>`,
    ...sol.zeroRows.map((i) => zeroRowLine(s, i)),
  ];
  const muted = `<p class="c-muted">${explanation(s, sol, picture)}</p>`;
  if (sol.kase === 'one' && sol.x)
    parts.push(
      `<p>det A = ${f(mat2Det(matrixOf(s)))} ≠ 0 ⇒ x = ${vectorHtml([...sol.x], 3)}</p>`,
      muted,
    );
  else if (sol.kase === 'none') parts.push(muted);
  else {
    parts.push(muted, `<p>dim Kern(A) = n − Rang(A) = 2 − ${sol.rank} = ${2 - sol.rank}</p>`);
    if (sol.rank === 1) parts.push(solutionSet(s, sol.lead));
  }
  return parts.join('');
}
