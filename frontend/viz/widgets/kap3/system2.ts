// A typed 2×2 system a₁₁x₁ + a₁₂x₂ = b₁, a₂₁x₁ + a₂₂x₂ = b₂ (the fields in that order) and the
// line of one of its equations, for the widgets that draw systems in the plane.
import type { Mat2, Pt } from '$lib/viz';

/** a₁₁, a₁₂, b₁, a₂₁, a₂₂, b₂. */
export type System2 = readonly number[];

export const matrixOf = (s: System2): Mat2 => [
  [s[0], s[1]],
  [s[3], s[4]],
];
export const rhsOf = (s: System2): Pt => [s[2], s[5]];
/** Equation i (0 or 1) as its coefficients and right side (a, b, c) of a·x₁ + b·x₂ = c. */
export const equationOf = (s: System2, i: number): readonly [number, number, number] => [
  s[3 * i],
  s[3 * i + 1],
  s[3 * i + 2],
];

/** Below this a² + b² an equation has no line (it reads 0 = c). */
const NO_LINE = 1e-9;

/** The line a·x₁ + b·x₂ = c as its foot point and direction, or null when a and b are zero. */
export function equationLine(a: number, b: number, c: number): { foot: Pt; dir: Pt } | null {
  const n2 = a * a + b * b;
  if (n2 < NO_LINE) return null;
  return { foot: [(a * c) / n2, (b * c) / n2], dir: [-b, a] };
}
