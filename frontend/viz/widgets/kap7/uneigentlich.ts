// ∫ dx/xᵖ from 1 to a bound b → ∞, or from a bound ε → 0 to 1: the value at the bound, whether
// the improper integral converges, and the readout.
import { formatExponential, formatNumber as f } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export type Mode = 'inf' | 'pol';

/** Below this |p − 1| the exponent is 1, where the antiderivative is the logarithm. */
export const LOG_CASE = 1e-9;

/** f(x) = x^(−p) for x > 0, no value elsewhere. */
export const power =
  (p: number) =>
  (x: number): number =>
    x > 0 ? x ** -p : NaN;

/** The integration limits for the slider value τ ∈ [0, 1]: b = 10^(3τ) or ε = 10^(−4τ). */
export function limits(mode: Mode, tau: number): { lower: number; upper: number } {
  return mode === 'inf'
    ? { lower: 1, upper: 10 ** (3 * tau) }
    : { lower: 10 ** (-4 * tau), upper: 1 };
}

/** ∫ from lower to upper of x^(−p), by the antiderivative. */
export function integralValue(mode: Mode, p: number, tau: number): number {
  const { lower, upper } = limits(mode, tau);
  if (Math.abs(p - 1) < LOG_CASE) return Math.log(upper) - Math.log(lower);
  return (upper ** (1 - p) - lower ** (1 - p)) / (1 - p);
}

/** The moving bound as the slider shows it: "b = 1000", "ε = 0,398", "ε = 1,0e-4". */
export function boundText(mode: Mode, tau: number): string {
  const { lower, upper } = limits(mode, tau);
  if (mode === 'inf') return `b = ${f(upper, upper < 10 ? 2 : 0)}`;
  return `ε = ${lower < 0.01 ? formatExponential(lower, 1) : f(lower, 3)}`;
}

export function converges(mode: Mode, p: number): boolean {
  return Math.abs(p - 1) > LOG_CASE && (mode === 'inf' ? p > 1 : p < 1);
}

export function uneigentlichReadout(mode: Mode, p: number, tau: number): string {
  const value = f(integralValue(mode, p, tau), 5);
  const integral =
    mode === 'inf'
      ? `<p>∫₁^b dx/x^p = <b class="c-green">${value}</b></p>`
      : `<p>∫_ε^1 dx/x^p = <b class="c-green">${value}</b></p>`;
  const verdict = converges(mode, p)
    ? mode === 'inf'
      ? `konvergent: ∫₁^∞ = 1/(p − 1) = <b>${f(1 / (p - 1), 4)}</b>`
      : `konvergent: ∫₀¹ = 1/(1 − p) = <b>${f(1 / (1 - p), 4)}</b>`
    : mode === 'inf'
      ? 'divergent: Die Fläche wächst unbegrenzt.'
      : 'divergent: Die Fläche am Pol ist unendlich.';
  const border =
    Math.abs(p - 1) < LOG_CASE
      ? '<p class="c-muted">p = 1 ist genau die Grenze: ∫ dx/x = ln x, und ln wächst ohne Schranke.</p>'
      : '';
  return `${integral}<p>${pill(converges(mode, p) ? 'ok' : 'bad', verdict)}</p>${border}`;
}
