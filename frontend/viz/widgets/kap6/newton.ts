// Newton's method on a typed g from a dragged start value: the iterates, their table, and
// whether they found a zero, still wander, or had to stop.
import { clamp, derivative, formatExponential, formatNumber as f, type PlaneView } from '$lib/viz';
import { pill } from '$lib/viz/pill';

type Fn = (x: number) => number;

export interface NewtonPreset {
  label: string;
  formula: string;
  x0: number;
  /** The part of the plane shown: its width and centre. */
  view: PlaneView;
}

export const newtonPresets: readonly NewtonPreset[] = [
  { label: 'x² − 2 (√2)', formula: 'x^2 - 2', x0: 3, view: { span: 8, cx: 1.5, cy: 1.5 } },
  { label: 'cos x − x', formula: 'cos(x) - x', x0: 2, view: { span: 6, cx: 1, cy: 0 } },
  { label: 'x³ − 2x − 5', formula: 'x^3 - 2x - 5', x0: 3, view: { span: 10, cx: 2, cy: 4 } },
  {
    label: 'x³ − 2x + 2 (pendelt bei x₀ = 0)',
    formula: 'x^3 - 2x + 2',
    x0: 0,
    view: { span: 6, cx: 0.3, cy: 1 },
  },
  {
    label: 'arctan x (divergiert ab |x₀| ≈ 1,39)',
    formula: 'atan(x)',
    x0: 1.2,
    view: { span: 10, cx: 0, cy: 0 },
  },
];

/** Below this |g′| the tangent is (almost) horizontal and meets the axis nowhere near. */
const FLAT = 1e-12;
/** Iterates are held to ±10⁶, so a near-flat tangent cannot throw them to infinity. */
const FAR = 1e6;

export interface NewtonRun {
  /** x₀, x₁, …: one more than the steps made. */
  xs: number[];
  /** Why the iteration stopped before its steps: a flat tangent, or no tangent at all. */
  stop: 'flat' | 'undefined' | null;
}

export function newtonIterates(g: Fn, x0: number, steps: number): NewtonRun {
  const xs = [x0];
  for (let i = 0; i < steps; i++) {
    const x = xs[xs.length - 1];
    const y = g(x);
    const d = derivative(g, x);
    if (!Number.isFinite(y) || !Number.isFinite(d)) return { xs, stop: 'undefined' };
    if (Math.abs(d) < FLAT) return { xs, stop: 'flat' };
    xs.push(clamp(x - y / d, -FAR, FAR));
  }
  return { xs, stop: null };
}

export function newtonReadout(g: Fn, x0: number, steps: number): string {
  const { xs, stop } = newtonIterates(g, x0, steps);
  const last = xs[xs.length - 1];
  const y = g(last);
  if (stop === 'flat')
    return `<p>${pill('bad', 'Abbruch: Die Ableitung ist (fast) 0, die Tangente schneidet die x-Achse nicht.')}</p>`;
  if (stop === 'undefined')
    return `<p>${pill('bad', `Abbruch: g oder g′ hat bei x = ${f(last, 4)} keinen Wert, es gibt keine Tangente.`)}</p>`;
  const moved = Math.abs(last - xs[xs.length - 2]);
  if (Math.abs(y) < 1e-8 && moved < 1e-6)
    return `<p>${pill('ok', `Nullstelle gefunden: x ≈ ${f(last, 10)}`)} &nbsp; g(x) = ${formatExponential(y, 1)}</p>`;
  return `<p>${pill('warn', `Noch nicht konvergiert: g(x_${steps}) = ${f(y, 6)}`)} mehr Schritte oder anderer Startwert?</p>`;
}

export function newtonTable(g: Fn, x0: number, steps: number): string {
  const { xs } = newtonIterates(g, x0, steps);
  const rows = xs.map(
    (x, n) =>
      `<tr><td>${n}</td><td>${f(x, 10)}</td><td>${f(g(x), 3)}</td><td>${n === 0 ? '' : f(Math.abs(x - xs[n - 1]), 10)}</td></tr>`,
  );
  return (
    '<table class="grid"><tr><th>n</th><th>xₙ</th><th>g(xₙ)</th><th>|xₙ − xₙ₋₁|</th></tr>' +
    rows.join('') +
    '</table>'
  );
}
