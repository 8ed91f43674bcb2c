// Curve sketching: the stationary points of f in the visible range, classified by the sign
// change of f′, with the f″ test beside them, and the inflection points where f″ changes sign.
import { derivative, findRoots, formatNumber as f, secondDerivative } from '$lib/viz';

type Fn = (x: number) => number;

export const KURVEN_PRESETS = ['x^3 - 3x', 'x^4 - 2x^2', 'x^3', 'x^4', 'x e^(-x)', 'sin(x) + x/2'];

export type StationaryKind = 'min' | 'max' | 'saddle';

export interface StationaryPoint {
  x: number;
  kind: StationaryKind;
}

/** Below this |f″| the f″ test cannot decide. */
export const FLAT_CURVATURE = 1e-4;

/** The sign test looks this many 400ths of the range to each side. */
const SIDE = 3;

const slope = (fn: Fn) => (x: number) => derivative(fn, x);
const curvature = (fn: Fn) => (x: number) => secondDerivative(fn, x);

export function stationaryPoints(fn: Fn, xmin: number, xmax: number): StationaryPoint[] {
  const d = ((xmax - xmin) / 400) * SIDE;
  const df = slope(fn);
  return findRoots(df, xmin, xmax).map((x) => {
    const before = df(x - d);
    const after = df(x + d);
    const kind = before < 0 && after > 0 ? 'min' : before > 0 && after < 0 ? 'max' : 'saddle';
    return { x, kind };
  });
}

export function inflectionPoints(fn: Fn, xmin: number, xmax: number): number[] {
  const d = ((xmax - xmin) / 400) * SIDE;
  const ddf = curvature(fn);
  return findRoots(ddf, xmin, xmax).filter((x) => ddf(x - d) * ddf(x + d) < 0);
}

const NAMES: Record<StationaryKind, [string, string]> = {
  min: ['c-green', 'lokales Minimum'],
  max: ['c-red', 'lokales Maximum'],
  saddle: ['c-violet', 'Sattelpunkt (kein Extremum)'],
};

/** The canvas label of a stationary point: Tiefpunkt, Hochpunkt, Sattelpunkt. */
export const MARK_LABELS: Record<StationaryKind, string> = { min: 'TP', max: 'HP', saddle: 'SP' };

function curvatureVerdict(c: number): string {
  if (Math.abs(c) < FLAT_CURVATURE)
    return 'f″ = 0: der f″-Test entscheidet nicht, der Vorzeichenwechsel von f′ schon';
  return c > 0 ? `f″ = ${f(c, 3)} &gt; 0` : `f″ = ${f(c, 3)} &lt; 0`;
}

export function kurvenReadout(fn: Fn, xmin: number, xmax: number): string {
  const points = stationaryPoints(fn, xmin, xmax);
  const lines = points.length
    ? points.map(({ x, kind }) => {
        const [cls, name] = NAMES[kind];
        return `<p><b class="${cls}">${name}</b> bei x = ${f(x, 4)}, f = ${f(fn(x), 4)} &nbsp; <span class="c-muted">${curvatureVerdict(secondDerivative(fn, x))}</span></p>`;
      })
    : ['<p class="c-muted">Keine Stelle mit f′ = 0 im Bild.</p>'];
  const turns = inflectionPoints(fn, xmin, xmax);
  const inflection = turns.length
    ? `<p class="c-violet">Wendepunkte (f″ wechselt das Vorzeichen) bei x = ${turns.map((x) => f(x, 4)).join(', ')}</p>`
    : '';
  return lines.join('') + inflection;
}
