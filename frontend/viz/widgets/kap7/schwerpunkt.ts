// The centroid of the region between a typed f ≥ 0 and the x axis over [a, b]: the area and the
// two moments by Simpson's rule, with the worked quotients as readout.
import { formatNumber as f, simpson } from '$lib/viz';
import { pill } from '$lib/viz/pill';
import { INTERVAL_WARNING, isInterval, type IntervalPreset } from './interval';

type Fn = (x: number) => number;

export const PRESETS: readonly IntervalPreset[] = [
  { label: 'Dreieck: f = x auf [0, 3]', formula: 'x', a: 0, b: 3 },
  { label: '√x auf [0, 4]', formula: 'sqrt(x)', a: 0, b: 4 },
  { label: 'Parabelbogen 4 − x²', formula: '4 - x^2', a: -2, b: 2 },
  { label: 'sin x auf [0, π]', formula: 'sin(x)', a: 0, b: 3.14159265 },
];

/** Below this |A| the region has no area and no centroid. */
const ZERO_AREA = 1e-9;

export interface Centroid {
  area: number;
  /** ∫ x f dx and ∫ f² dx. */
  mx: number;
  my: number;
  /** The centroid, or null without area. */
  s: readonly [number, number] | null;
}

export function centroid(fn: Fn, a: number, b: number): Centroid {
  const area = simpson(fn, a, b, 2000);
  const mx = simpson((x) => x * fn(x), a, b, 2000);
  const my = simpson((x) => fn(x) ** 2, a, b, 2000);
  return { area, mx, my, s: Math.abs(area) < ZERO_AREA ? null : [mx / area, my / (2 * area)] };
}

export function schwerpunktReadout(fn: Fn, a: number, b: number): string {
  if (!isInterval(a, b)) return INTERVAL_WARNING;
  const { area, mx, my, s } = centroid(fn, a, b);
  if (!s) return `<p>${pill('warn', 'Fläche 0: kein Schwerpunkt definiert.')}</p>`;
  const parts = [
    `<p>Fläche A = ∫ f dx = ${f(area, 4)}</p>`,
    `<p>xₛ = ∫ x f dx / A = ${f(mx, 4)} / ${f(area, 4)} = <b class="c-red">${f(s[0], 4)}</b></p>`,
    `<p>yₛ = ∫ f² dx / (2A) = ${f(my, 4)} / ${f(2 * area, 4)} = <b class="c-red">${f(s[1], 4)}</b></p>`,
  ];
  if ([a, (a + b) / 2, b].some((x) => fn(x) < 0))
    parts.push(`<p>${pill('warn', 'Die Formeln gelten für f ≥ 0.')}</p>`);
  return parts.join('');
}
