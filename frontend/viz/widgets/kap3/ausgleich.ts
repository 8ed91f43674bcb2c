// The least-squares line through data points from the normal equations AᵀA x = Aᵀb, its
// residual squares, and how an own line compares.
import { EPS, formatNumber as f, MINUS, matrixHtml, vectorHtml, type Pt } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export const START_POINTS: readonly Pt[] = [
  [1, 1.25],
  [2, 2.5],
  [3, 2.75],
  [4, 4.25],
  [5, 4.5],
  [6, 6],
];
export const MAX_POINTS = 20;
/** An own line this close to the minimum counts as just as good. */
const SAME_SUM = 1e-6;

export interface LineFit {
  /** f(t) = c0 + c1·t */
  c0: number;
  c1: number;
  /** The sum of squared residuals. */
  q: number;
  sums: { m: number; st: number; stt: number; sy: number; sty: number };
}

/** Σ(yᵢ − g(tᵢ))² of a line g. */
export function squareSum(points: readonly Pt[], g: (t: number) => number): number {
  return points.reduce((s, [t, y]) => s + (y - g(t)) ** 2, 0);
}

/** The fit, or null with fewer than two points of different t. */
export function fitLine(points: readonly Pt[]): LineFit | null {
  const m = points.length;
  const st = points.reduce((s, [t]) => s + t, 0);
  const stt = points.reduce((s, [t]) => s + t * t, 0);
  const sy = points.reduce((s, [, y]) => s + y, 0);
  const sty = points.reduce((s, [t, y]) => s + t * y, 0);
  const n = m * stt - st * st;
  if (m < 2 || Math.abs(n) < EPS) return null;
  const c0 = (stt * sy - st * sty) / n;
  const c1 = (m * sty - st * sy) / n;
  return { c0, c1, q: squareSum(points, (t) => c0 + c1 * t), sums: { m, st, stt, sy, sty } };
}

/** A point snapped to the quarter grid the clicks add points on. */
export const quarterPoint = ([t, y]: Pt): Pt => [Math.round(4 * t) / 4, Math.round(4 * y) / 4];

/** The residual square of a point: one corner at it, towards the line and to the right. */
export function residualSquare([t, y]: Pt, rho: number): Pt[] {
  const side = Math.abs(rho);
  return [
    [t, y],
    [t + side, y],
    [t + side, y - rho],
    [t, y - rho],
  ];
}

export interface OwnLine {
  x1: number;
  x2: number;
}

export function ausgleichReadout(points: readonly Pt[], own: OwnLine | null): string {
  const fit = fitLine(points);
  if (!fit)
    return `<p>${pill('warn', 'Mindestens zwei Punkte mit verschiedenen t-Werten nötig.')}</p>`;
  const { m, st, stt, sy, sty } = fit.sums;
  const sign = fit.c1 < 0 ? MINUS : '+';
  const parts = [
    `<p>Normalengleichung AᵀA x = Aᵀb mit m = ${m} Punkten:</p>`,
    `<p>${matrixHtml(
      [
        [m, st],
        [st, stt],
      ],
      3,
    )} ${vectorHtml(['x₁', 'x₂'])} = ${vectorHtml([sy, sty], 3)} &nbsp; <span class="c-muted">(Einträge: m, Σtᵢ, Σtᵢ² und Σyᵢ, Σtᵢyᵢ)</span></p>`,
    `<p class="big c-green">f(t) = ${f(fit.c0, 3)} ${sign} ${f(Math.abs(fit.c1), 3)}·t</p>`,
    `<p>‖r‖² = Σ(yᵢ − f(tᵢ))² = <b class="c-red">${f(fit.q, 3)}</b> (Summe der Fehlerquadrate, minimal)</p>`,
  ];
  if (own) {
    const q = squareSum(points, (t) => own.x1 + own.x2 * t);
    const verdict =
      q <= fit.q + SAME_SUM
        ? '(gleich gut, das ist die Lösung)'
        : `(${f(q - fit.q, 3)} schlechter)`;
    parts.push(
      `<p class="c-violet">Deine Gerade f(t) = ${f(own.x1)} + ${f(own.x2)}t: Fehlerquadratsumme = <b>${f(q, 3)}</b> ${verdict}</p>`,
    );
  }
  return parts.join('');
}
