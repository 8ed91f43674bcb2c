// A measurement series (mean, standard deviation, standard error) and the linear propagation of
// uncertainties through a formula of two measured values, with their readouts.
import {
  compileFormula,
  formatNumber as f,
  parseNumberList,
  LIST_SEPARATORS_NO_COMMA,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';

export const TOO_FEW = pill('warn', 'Mindestens zwei Messwerte eingeben.');

/** The values of a series: pieces between semicolons and blanks, a decimal comma allowed. */
export function readSeries(text: string): number[] {
  return parseNumberList(text, { split: LIST_SEPARATORS_NO_COMMA, decimalComma: true });
}

export interface SeriesStats {
  n: number;
  mean: number;
  /** σ = √(S/(n − 1)) with S the sum of squared deviations. */
  sd: number;
  /** Δx̄ = √(S/(n(n − 1))) = σ/√n. */
  se: number;
}

/** The statistics of at least two values; null for fewer. */
export function seriesStats(values: readonly number[]): SeriesStats | null {
  const n = values.length;
  if (n < 2) return null;
  const mean = values.reduce((s, x) => s + x, 0) / n;
  const S = values.reduce((s, x) => s + (x - mean) ** 2, 0);
  return { n, mean, sd: Math.sqrt(S / (n - 1)), se: Math.sqrt(S / (n * (n - 1))) };
}

/** The chart's x range: values and x̄ ± 2σ, with a twentieth of that on either side. */
export function seriesRange(values: readonly number[], s: SeriesStats): [number, number] {
  const lo = Math.min(...values, s.mean - 2 * s.sd);
  const hi = Math.max(...values, s.mean + 2 * s.sd);
  const margin = 0.05 * (hi - lo);
  return [lo - margin, hi + margin];
}

/** Where the i-th value's dot sits in the chart's unit height: spread so that equal values show. */
export const dotHeight = (i: number): number => 0.25 + 0.5 * ((0.37 * i) % 1);

export function seriesReadout(values: readonly number[]): string {
  const s = seriesStats(values);
  if (!s) return TOO_FEW;
  return (
    `<p>n = ${s.n}, &nbsp; Mittelwert x̄ = <b class="c-red">${f(s.mean, 5)}</b></p>` +
    `<p>Standardabweichung σ = ${f(s.sd, 5)} (blauer Streifen x̄ ± σ)</p>` +
    `<p>Standardfehler Δx̄ = σ/√n = ${f(s.se, 5)} (gelber Streifen)</p>` +
    `<p class="big">Ergebnis: x = ${f(s.mean, 4)} ± ${f(s.se, 4)}</p>`
  );
}

export interface PropagationFormula {
  label: string;
  formula: string;
  vars: readonly [string, string];
  /** Preset value and uncertainty of each variable. */
  presets: readonly [readonly [number, number], readonly [number, number]];
}

export const PROPAGATION_FORMULAS: readonly PropagationFormula[] = [
  {
    label: 'Rechteckfläche A = a·b',
    formula: 'a*b',
    vars: ['a', 'b'],
    presets: [
      [4, 0.05],
      [2.5, 0.05],
    ],
  },
  {
    label: 'Zylindervolumen V = π r² h',
    formula: 'pi*r^2*h',
    vars: ['r', 'h'],
    presets: [
      [1.2, 0.02],
      [5, 0.05],
    ],
  },
  {
    label: 'Pendel g = 4π² l / T²',
    formula: '4*pi^2*l/t^2',
    vars: ['l', 't'],
    presets: [
      [1, 0.005],
      [2.006, 0.01],
    ],
  },
];

/** Relative step of the difference quotients (an absolute 1e-6 at a value of 0). */
const RELATIVE_STEP = 1e-6;

/** z and its linear uncertainty Δz = Σ |∂f/∂v|·|Δv| for the two measured values. */
export function propagate(
  formula: PropagationFormula,
  values: readonly [number, number],
  errors: readonly [number, number],
): { z: number; partials: [number, number]; contributions: [number, number]; dz: number } {
  const fn = compileFormula(formula.formula, formula.vars);
  const z = fn(...values);
  const partials = values.map((v, i) => {
    const h = v === 0 ? RELATIVE_STEP : RELATIVE_STEP * Math.abs(v);
    const at = (d: number) => fn(...values.map((u, j) => (j === i ? u + d : u)));
    return (at(h) - at(-h)) / (2 * h);
  }) as [number, number];
  const contributions = partials.map((p, i) => Math.abs(p) * Math.abs(errors[i])) as [
    number,
    number,
  ];
  return { z, partials, contributions, dz: contributions[0] + contributions[1] };
}

export function propagationReadout(
  formula: PropagationFormula,
  values: readonly [number, number],
  errors: readonly [number, number],
): string {
  const { z, partials, contributions, dz } = propagate(formula, values, errors);
  const terms = formula.vars.map(
    (v, i) =>
      `<p>|∂f/∂${v}|·Δ${v} = ${f(Math.abs(partials[i]), 4)} · ${f(Math.abs(errors[i]), 4)} = ${f(contributions[i], 5)}</p>`,
  );
  return (
    `<p>z̄ = ${formula.formula.replaceAll('*', '·')} = <b>${f(z, 5)}</b></p>` +
    terms.join('') +
    `<p class="big">z = ${f(z, 4)} ± ${f(dz, 4)} &nbsp; (relativ ${f((100 * dz) / Math.abs(z))} %)</p>`
  );
}
