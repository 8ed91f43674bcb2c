// Difference quotients at x₀: the secant for a step h, the one-sided slopes, and the tangent
// where they agree.
import { formatNumber as f, formatSigned, shiftedX } from '$lib/viz';
import { pill } from '$lib/viz/pill';

type Fn = (x: number) => number;

export const SEKANTE_PRESETS = ['x^2', 'x^3 - x', 'sin(x)', 'abs(x)', 'e^x', 'sqrt(x)'];

/** The step of the one-sided slopes. */
const SIDE_STEP = 1e-6;
/** Below this |h| the secant is not drawn: it would be the tangent, and f(x₀ + h) − f(x₀) noise. */
export const MIN_H = 0.001;
/** The steps of the difference-quotient table. */
export const TABLE_STEPS = [1, 0.1, 0.01, 0.001];

export interface Slopes {
  /** f(x₀). */
  y: number;
  left: number;
  right: number;
  /** Both one-sided slopes finite and equal within 0,001·(1 + |right|). */
  differentiable: boolean;
  /** Their mean, the tangent's slope where f is differentiable. */
  slope: number;
}

export function slopesAt(fn: Fn, x0: number): Slopes {
  const y = fn(x0);
  const left = (y - fn(x0 - SIDE_STEP)) / SIDE_STEP;
  const right = (fn(x0 + SIDE_STEP) - y) / SIDE_STEP;
  const differentiable =
    Number.isFinite(left) &&
    Number.isFinite(right) &&
    Math.abs(left - right) < 0.001 * (1 + Math.abs(right));
  return { y, left, right, differentiable, slope: (left + right) / 2 };
}

/** The difference quotient (f(x₀ + h) − f(x₀))/h. */
export function quotient(fn: Fn, x0: number, h: number): number {
  return (fn(x0 + h) - fn(x0)) / h;
}

/** Whether the secant for h is drawn: |h| not too small and a finite slope. */
export function showsSecant(fn: Fn, x0: number, h: number): boolean {
  return Math.abs(h) >= MIN_H && Number.isFinite(quotient(fn, x0, h));
}

export function sekanteReadout(fn: Fn, x0: number, h: number): string {
  const s = slopesAt(fn, x0);
  const secant = showsSecant(fn, x0, h)
    ? `<p class="c-red">Sekante: (f(x₀ + h) − f(x₀))/h = (${f(fn(x0 + h), 4)} − ${formatSigned(s.y, 4)}) / ${formatSigned(h, 3)} = <b>${f(quotient(fn, x0, h), 4)}</b></p>`
    : '';
  const tangent = s.differentiable
    ? `<p class="c-green">Tangente: f′(${f(x0)}) ≈ <b>${f(s.slope, 4)}</b>, &nbsp; t(x) = ${f(s.y, 3)} ${s.slope < 0 ? '−' : '+'} ${f(Math.abs(s.slope), 3)}·${shiftedX(x0)}</p>`
    : `<p>${pill('bad', `nicht differenzierbar in x₀ = ${f(x0)}`)} Steigung von links ${f(s.left, 3)}, von rechts ${f(s.right, 3)}</p>`;
  return secant + tangent;
}

/** The difference quotients for the fixed steps from the right and from the left. */
export function sekanteTable(fn: Fn, x0: number): string {
  const s = slopesAt(fn, x0);
  const cells = (sign: number) =>
    TABLE_STEPS.map((h) => `<td>${f(quotient(fn, x0, sign * h), 5)}</td>`).join('');
  return (
    '<table class="grid">' +
    `<tr><th>h</th>${TABLE_STEPS.map((h) => `<th>${f(h, 3)}</th>`).join('')}<th>→ 0</th></tr>` +
    `<tr><th>von rechts</th>${cells(1)}<td class="hl">${f(s.right, 4)}</td></tr>` +
    `<tr><th>von links (−h)</th>${cells(-1)}<td class="hl">${f(s.left, 4)}</td></tr>` +
    '</table>'
  );
}
