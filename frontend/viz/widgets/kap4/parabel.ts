// A parabola from a, b, c with its roots by the p-q formula and its vertex, and a line through
// two points with its slope triangle: the mathematics and the readouts of both modes.
import { EPS, MINUS, formatNumber as f, formatSigned as fs, type Pt } from '$lib/viz';
import { pill } from '$lib/viz/pill';

/** Below this the discriminant counts as zero: one double root. */
export const DOUBLE_ROOT = 1e-12;

export interface Quadratic {
  p: number;
  q: number;
  /** The discriminant p²/4 − q. */
  D: number;
  vertex: Pt;
  /** Both roots (D > 0), the double root (D = 0) or none. */
  roots: number[];
}

export function quadratic(a: number, b: number, c: number): Quadratic {
  const p = b / a;
  const q = c / a;
  const D = (p * p) / 4 - q;
  const vertex: Pt = [-b / (2 * a), c - (b * b) / (4 * a)];
  let roots: number[] = [];
  if (D > DOUBLE_ROOT) roots = [-p / 2 - Math.sqrt(D), -p / 2 + Math.sqrt(D)];
  else if (Math.abs(D) <= DOUBLE_ROOT) roots = [-p / 2];
  return { p, q, D, vertex, roots };
}

/** "± |x|" as a later term is written: "−" before a negative coefficient that does not round to 0. */
function term(x: number, digits: number): string {
  const magnitude = f(Math.abs(x), digits);
  return `${x < 0 && magnitude !== '0' ? MINUS : '+'} ${magnitude}`;
}

export function quadReadout(a: number, b: number, c: number): string {
  if (a === 0) return `<p>${pill('warn', 'a = 0: keine Parabel, sondern eine Gerade.')}</p>`;
  const { p, q, D, vertex, roots } = quadratic(a, b, c);
  const lines = [
    `<p class="big">f(x) = ${f(a)}x² ${term(b, 2)}x ${term(c, 2)}</p>`,
    `<p>Normalform: p = b/a = ${f(p, 3)}, q = c/a = ${f(q, 3)}</p>`,
    `<p>D = p²/4 − q = ${f((p * p) / 4, 3)} − ${fs(q, 3)} = <b>${f(D, 3)}</b></p>`,
  ];
  if (roots.length === 2) {
    lines.push(
      `<p>x₁,₂ = −p/2 ± √D = ${f(-p / 2, 3)} ± ${f(Math.sqrt(D), 3)}, also <b class="c-green">x₁ = ${f(roots[0], 3)}, x₂ = ${f(roots[1], 3)}</b></p>`,
      `<p>${pill('ok', 'D &gt; 0: zwei Nullstellen')}</p>`,
    );
  } else if (roots.length === 1) {
    lines.push(
      `<p><b class="c-green">x₁ = x₂ = ${f(roots[0], 3)}</b></p>`,
      `<p>${pill('warn', 'D = 0: doppelte Nullstelle (Berührpunkt)')}</p>`,
    );
  } else lines.push(`<p>${pill('bad', 'D &lt; 0: keine reelle Nullstelle')}</p>`);
  lines.push(
    `<p>Scheitel S = (−b/(2a); c − b²/(4a)) = (${f(vertex[0], 3)}; ${f(vertex[1], 3)})</p>`,
  );
  return lines.join('');
}

/** The line through P₁ and P₂: slope and intercept, or null when both have the same x. */
export function lineThrough(p1: Pt, p2: Pt): { m: number; b: number } | null {
  const dx = p2[0] - p1[0];
  if (Math.abs(dx) < EPS) return null;
  const m = (p2[1] - p1[1]) / dx;
  return { m, b: p1[1] - m * p1[0] };
}

export function linReadout(p1: Pt, p2: Pt): string {
  const line = lineThrough(p1, p2);
  if (!line)
    return `<p>${pill('warn', 'Beide Punkte haben dasselbe x: senkrechte Gerade, keine Funktion.')}</p>`;
  const { m, b } = line;
  const [x1, y1] = p1;
  return (
    `<p>m = Δy/Δx = ${f(p2[1] - y1)} / ${f(p2[0] - x1)} = <b>${f(m, 3)}</b></p>` +
    `<p>Punkt-Steigungs-Form: y = ${f(y1)} + ${fs(m, 3)}·(x − ${fs(x1, 2)})</p>` +
    `<p class="big">f(x) = ${f(m, 3)}x ${term(b, 3)}</p>`
  );
}
