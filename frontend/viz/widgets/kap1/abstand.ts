// Distance of two numbers and the triangle inequality |x + y| ≤ |x| + |y|.
import { EPS, formatNumber as f, formatSigned as fs } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export type AbstandPoint = 'x' | 'y';

/** The point a drag takes: the one nearer to the pointer's value, x on a tie. */
export function nearerPoint(value: number, x: number, y: number): AbstandPoint {
  return Math.abs(value - x) <= Math.abs(value - y) ? 'x' : 'y';
}

/** |x + y| = |x| + |y| up to rounding noise: same sign, or one of them 0. */
export function triangleIsEqual(x: number, y: number): boolean {
  return Math.abs(Math.abs(x + y) - Math.abs(x) - Math.abs(y)) < EPS;
}

export function abstandReadout(x: number, y: number): string {
  const verdict = triangleIsEqual(x, y)
    ? pill('ok', 'Gleichheit: x und y haben dasselbe Vorzeichen (oder eins ist 0)')
    : pill('warn', 'echt kleiner: x und y heben sich teilweise auf');
  return (
    `<p>d(x, y) = |x − y| = |${f(x)} − ${fs(y)}| = <b class="c-violet">${f(Math.abs(x - y))}</b> = |y − x|</p>` +
    `<p>|x + y| = |${f(x)} + ${fs(y)}| = <b class="c-green">${f(Math.abs(x + y))}</b> ≤ ${f(Math.abs(x))} + ${f(Math.abs(y))} = <b>${f(Math.abs(x) + Math.abs(y))}</b> = |x| + |y|</p>` +
    `<p>${verdict}</p>`
  );
}
