// Jacobi and Gauss–Seidel iteration for a 2×2 system: the iterates from a start vector, their
// errors, diagonal dominance and the spectral radii of both iteration matrices.
import {
  clamp,
  EPS,
  formatNumber as f,
  mat2Det,
  mat2Solve,
  tupleText,
  vecOps,
  type Pt,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';
import { matrixOf, rhsOf, type System2 } from './system2';

export const ITER_PRESETS: Record<string, System2> = {
  dom: [4, 1, 6, 1, 3, 7],
  slow: [2, 1.6, 5.2, 1.5, 2, 5.5],
  div: [1, 3, 4, 2, 1, 3],
};
export const START_VECTOR: Pt = [-3, -2.5];
/** Iterates are held inside ±LIMIT per component, so a diverging path stays drawable. */
export const LIMIT = 1e4;
/** The table shows the iterates 0 … TABLE_ROWS − 1. */
const TABLE_ROWS = 9;

export interface Iterates {
  jacobi: Pt[];
  gaussSeidel: Pt[];
  /** Whether some component ran past ±LIMIT and was held there. */
  held: boolean;
}

/** k steps of both methods from x⁰, or null when a diagonal entry is 0 (D not invertible). */
export function iterate(s: System2, x0: Pt, k: number): Iterates | null {
  const [a11, a12, b1, a21, a22, b2] = s;
  if (Math.abs(a11) < EPS || Math.abs(a22) < EPS) return null;
  let held = false;
  const hold = (v: number) => {
    // overflow of absurd entries (∞ − ∞) would be NaN: it counts as run away as well
    const h = Number.isNaN(v) ? LIMIT : clamp(v, -LIMIT, LIMIT);
    if (h !== v) held = true;
    return h;
  };
  const jacobi: Pt[] = [x0];
  const gaussSeidel: Pt[] = [x0];
  for (let j = 0; j < k; j++) {
    const [x1, x2] = jacobi[j];
    jacobi.push([hold((b1 - a12 * x2) / a11), hold((b2 - a21 * x1) / a22)]);
    const [y1, y2] = gaussSeidel[j];
    const z1 = hold((b1 - a12 * y2) / a11);
    gaussSeidel.push([z1, hold((b2 - a21 * z1) / a22)]);
  }
  return { jacobi, gaussSeidel, held };
}

/** The Gauss–Seidel path as a staircase: x₁ changes first, then x₂. */
export function staircase(iterates: readonly Pt[]): Pt[] {
  return iterates.flatMap((p, j) => (j === 0 ? [p] : [[p[0], iterates[j - 1][1]] as Pt, p]));
}

export function exactSolution(s: System2): Pt | null {
  return mat2Solve(matrixOf(s), rhsOf(s));
}

export function spectralRadii(s: System2): { jacobi: number; gaussSeidel: number } {
  const [a11, a12, , a21, a22] = s;
  const q = Math.abs((a12 * a21) / (a11 * a22));
  return { jacobi: Math.sqrt(q), gaussSeidel: q };
}

function tableHtml(it: Iterates, k: number, x: Pt | null): string {
  const err = (p: Pt) => (x ? f(vecOps.norm(vecOps.sub(p, x)), 4) : '–');
  const rows = Array.from({ length: Math.min(k, TABLE_ROWS - 1) + 1 }, (_, j) => {
    const jp = it.jacobi[j];
    const gp = it.gaussSeidel[j];
    return (
      `<tr><td>${j}</td><td class="c-ink">${tupleText(jp, 3)}</td><td class="c-ink">${err(jp)}</td>` +
      `<td class="c-red">${tupleText(gp, 3)}</td><td class="c-red">${err(gp)}</td></tr>`
    );
  });
  return (
    '<div class="scrollx"><table class="it"><tr><th>k</th><th>Jacobi x⁽ᵏ⁾</th><th>Fehler</th><th>Gauß-Seidel x⁽ᵏ⁾</th><th>Fehler</th></tr>' +
    rows.join('') +
    '</table></div>'
  );
}

export function iterationReadout(s: System2, x0: Pt, k: number): string {
  const it = iterate(s, x0, k);
  if (!it)
    return `<p>${pill('bad', 'Ein Diagonalelement ist 0: D ist nicht invertierbar, beide Verfahren sind so nicht anwendbar.')}</p>`;
  const [a11, a12, , a21, a22] = s;
  const x = Math.abs(mat2Det(matrixOf(s))) > EPS ? exactSolution(s) : null;
  const row1 = Math.abs(a11) > Math.abs(a12);
  const row2 = Math.abs(a22) > Math.abs(a21);
  const rel = (dominant: boolean) => (dominant ? '&gt;' : '≤');
  const rho = spectralRadii(s);
  const parts = [
    x
      ? `<p>exakte Lösung x* = <b class="c-green">${tupleText(x, 3)}</b></p>`
      : `<p>${pill('warn', 'det A = 0: keine eindeutige Lösung')}</p>`,
    `<p>strikt diagonaldominant? Zeile 1: |${f(a11)}| ${rel(row1)} |${f(a12)}|, &nbsp; Zeile 2: |${f(a22)}| ${rel(row2)} |${f(a21)}| ${row1 && row2 ? pill('ok', 'ja') : pill('warn', 'nein')}</p>`,
    `<p>Spektralradius: ρ(T_Jacobi) = ${f(rho.jacobi, 3)}, &nbsp; ρ(T_GS) = ${f(rho.gaussSeidel, 3)} ${rho.jacobi < 1 ? pill('ok', '&lt; 1: konvergiert') : pill('bad', '≥ 1: konvergiert nicht')}</p>`,
  ];
  if (it.held)
    parts.push(
      `<p>${pill('bad', 'Die Iterierten wachsen über 10⁴ hinaus und werden dort abgeschnitten: Das Verfahren divergiert.')}</p>`,
    );
  parts.push(
    tableHtml(it, k, x),
    '<p class="c-muted">Bei 2×2 gilt sogar ρ(T_GS) = ρ(T_Jacobi)². Darum ist Gauß-Seidel hier etwa doppelt so schnell.</p>',
  );
  return parts.join('');
}
