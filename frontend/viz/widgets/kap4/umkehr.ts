// Functions on a domain and their mirror image at y = x: the eight choices, the tests for strict
// monotonicity and symmetry on samples, and the readout.
import { clamp, tupleText } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export interface UmkehrFunction {
  label: string;
  f: (x: number) => number;
  lo: number;
  hi: number;
  /** The inverse as the readout writes it; none for a function that is not invertible. */
  inverse: string | null;
}

export const FUNCTIONS: readonly UmkehrFunction[] = [
  { label: 'x³ auf ℝ', f: (x) => x * x * x, lo: -3, hi: 3, inverse: 'f⁻¹(y) = ∛y' },
  { label: 'eˣ auf ℝ', f: Math.exp, lo: -4, hi: 2, inverse: 'f⁻¹(y) = ln y' },
  { label: 'x² auf x ≥ 0', f: (x) => x * x, lo: 0, hi: 3, inverse: 'f⁻¹(y) = √y' },
  { label: 'x² auf ℝ', f: (x) => x * x, lo: -3, hi: 3, inverse: null },
  {
    label: 'sin auf [−π/2, π/2]',
    f: Math.sin,
    lo: -Math.PI / 2,
    hi: Math.PI / 2,
    inverse: 'f⁻¹(y) = arcsin y',
  },
  { label: 'sin auf ℝ', f: Math.sin, lo: -6, hi: 6, inverse: null },
  { label: '2x + 1', f: (x) => 2 * x + 1, lo: -4, hi: 4, inverse: 'f⁻¹(y) = (y − 1)/2' },
  { label: '1/x auf x > 0', f: (x) => 1 / x, lo: 0.15, hi: 6, inverse: 'f⁻¹(y) = 1/y' },
];

/** The abscissa of the dragged point at the start, and after choosing another function. */
export const START_X = 0.8;
export const startX = ({ lo, hi }: UmkehrFunction): number => (lo + hi) / 2 + 0.3;
/** The point stays on the function's domain. */
export const inDomain = ({ lo, hi }: UmkehrFunction, x: number): number => clamp(x, lo, hi);

const SAMPLES = 200;
const SYMMETRY_TOLERANCE = 1e-9;

export type Monotony = 'up' | 'down' | 'none';
export type Symmetry = 'even' | 'odd' | 'none';

function samples({ lo, hi }: UmkehrFunction): number[] {
  return Array.from({ length: SAMPLES }, (_, i) => lo + ((hi - lo) * i) / (SAMPLES - 1));
}

/** Strictly increasing or decreasing on the samples, or neither. */
export function monotony(fn: UmkehrFunction): Monotony {
  const ys = samples(fn).map(fn.f);
  if (ys.every((y, i) => i === 0 || y > ys[i - 1])) return 'up';
  if (ys.every((y, i) => i === 0 || y < ys[i - 1])) return 'down';
  return 'none';
}

/** Even or odd on the samples; only asked on a domain symmetric about 0. */
export function symmetry(fn: UmkehrFunction): Symmetry {
  if (fn.lo !== -fn.hi) return 'none';
  const ts = samples(fn);
  const near = (g: (t: number) => number) => ts.every((t) => Math.abs(g(t)) < SYMMETRY_TOLERANCE);
  if (near((t) => fn.f(-t) - fn.f(t))) return 'even';
  if (near((t) => fn.f(-t) + fn.f(t))) return 'odd';
  return 'none';
}

const MONOTONY_PILLS: Record<Monotony, string> = {
  up: pill('ok', 'streng monoton wachsend'),
  down: pill('ok', 'streng monoton fallend'),
  none: pill('bad', 'nicht streng monoton'),
};

const SYMMETRY_PILLS: Record<Symmetry, string> = {
  even: ' ' + pill('info', 'gerade: f(−x) = f(x)'),
  odd: ' ' + pill('info', 'ungerade: f(−x) = −f(x)'),
  none: '',
};

/** The point on the graph and its mirror image, as the labels and the readout write them. */
export function pointTexts(fn: UmkehrFunction, x: number): { point: string; mirror: string } {
  const y = fn.f(x);
  return { point: tupleText([x, y]), mirror: tupleText([y, x]) };
}

export function umkehrReadout(fn: UmkehrFunction, x: number): string {
  const mono = monotony(fn);
  const verdict =
    mono !== 'none' && fn.inverse
      ? `umkehrbar: <b class="c-red">${fn.inverse}</b> (roter Graph)`
      : 'Der rote, gespiegelte Graph ordnet manchen x zwei y-Werte zu. Er ist keine Funktion, f ist nicht umkehrbar.';
  const { point, mirror } = pointTexts(fn, x);
  return (
    `<p>${MONOTONY_PILLS[mono]}${SYMMETRY_PILLS[symmetry(fn)]}</p>` +
    `<p>${verdict}</p>` +
    `<p class="c-muted">Spiegeln an y = x vertauscht die Koordinaten: ${point} → ${mirror}</p>`
  );
}
