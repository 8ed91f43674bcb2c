// The mean value theorem on [a, b]: the secant's slope and the points ξ where the tangent is
// parallel to it.
import { derivative, findRoots, formatNumber as f, formatSigned } from '$lib/viz';
import { pill } from '$lib/viz/pill';

type Fn = (x: number) => number;

export const MWS_PRESETS = ['x^3 - 3x', 'sin(x) + 0.3x', 'sqrt(x + 3)', 'x^2', 'e^(x/2)'];

/** Closer than this, a and b count as one point. */
const MIN_WIDTH = 1e-6;
/** ξ lies strictly inside: the search keeps this far from a and b. */
const INSIDE = 1e-6;
/** Closer than this, f(a) and f(b) count as equal (Rolle's case). */
const LEVEL = 1e-6;

/** The wider step of the check that f′ really takes the value u at a found ξ. */
const CHECK_STEP = 1e-4;

/**
 * Whether f′(ξ) = u holds with a ten times wider difference step too. At a kink (abs(x) at 0)
 * the narrow central difference runs through every value between the one-sided slopes, so it
 * meets u right beside the kink, where a wider step still sees the slope of one side.
 */
function smoothAt(fn: Fn, x: number, u: number): boolean {
  return Math.abs(derivative(fn, x, CHECK_STEP) - u) < 1e-3 * (1 + Math.abs(u));
}

export interface MeanValue {
  /** The two abscissae in order on the axis, whichever handle is where. */
  a: number;
  b: number;
  fa: number;
  fb: number;
  /** a and b apart and both in the domain; otherwise there is no secant. */
  valid: boolean;
  /** The secant's slope. */
  u: number;
  xis: number[];
}

export function meanValue(fn: Fn, p: number, q: number): MeanValue {
  const a = Math.min(p, q);
  const b = Math.max(p, q);
  const fa = fn(a);
  const fb = fn(b);
  const valid = b - a > MIN_WIDTH && Number.isFinite(fa) && Number.isFinite(fb);
  const u = (fb - fa) / (b - a);
  const xis = valid
    ? findRoots((x) => derivative(fn, x) - u, a + INSIDE, b - INSIDE).filter((x) =>
        smoothAt(fn, x, u),
      )
    : [];
  return { a, b, fa, fb, valid, u, xis };
}

export function mittelwertReadout(mv: MeanValue): string {
  if (!mv.valid)
    return `<p>${pill('warn', 'a und b müssen verschieden und im Definitionsbereich sein.')}</p>`;
  const { a, b, fa, fb, u, xis } = mv;
  const points = xis.length
    ? `f′(ξ) = ${f(u, 4)} bei ` + xis.map((x) => `ξ = ${f(x, 4)}`).join(' und ')
    : 'Keine Stelle gefunden. Ist f auf [a, b] stetig und differenzierbar?';
  const rolle =
    Math.abs(fa - fb) < LEVEL
      ? `<p>${pill('info', 'f(a) = f(b): Satz von Rolle, f′(ξ) = 0')}</p>`
      : '';
  return (
    `<p class="c-red">Sekantensteigung (f(b) − f(a))/(b − a) = (${f(fb, 3)} − ${formatSigned(fa, 3)}) /${f(b - a, 3)} = <b>${f(u, 4)}</b></p>` +
    `<p class="c-green">${points}</p>` +
    rolle
  );
}
