// The bisection method on [a, b]: the sign change of the intermediate value theorem, halved step
// by step, with the table of the steps made.
import { formatNumber as f } from '$lib/viz';
import { pill } from '$lib/viz/pill';

type Fn = (x: number) => number;

export interface BisectionPreset {
  label: string;
  formula: string;
  a: number;
  b: number;
}

export const bisectionPresets: readonly BisectionPreset[] = [
  { label: 'x² − 2 (√2 finden)', formula: 'x^2 - 2', a: 1, b: 2 },
  { label: 'x³ − 2x − 5', formula: 'x^3 - 2x - 5', a: 2, b: 3 },
  { label: 'cos x − x', formula: 'cos(x) - x', a: 0, b: 1 },
  { label: 'eˣ − 3 (ln 3)', formula: 'e^x - 3', a: 0, b: 2 },
  { label: '1/x: Pol, nicht stetig', formula: '1/x', a: -1, b: 1.5 },
];

/**
 * The most halvings a student can ask for. After 60 the interval is (b − a)/2⁶⁰ wide, far below
 * what the table's six decimals show, and the count (and the table) cannot grow without end.
 */
export const MAX_STEPS = 60;

export interface BisectionStep {
  lo: number;
  hi: number;
  m: number;
  fm: number;
}

export interface Bisection {
  fa: number;
  fb: number;
  signChange: boolean;
  steps: BisectionStep[];
  /** The current interval. */
  lo: number;
  hi: number;
  /** f(m) was exactly 0: the interval closed to [m, m] and the halving stopped. */
  hit: boolean;
}

export function bisect(fn: Fn, a: number, b: number, requested: number): Bisection {
  const fa = fn(a);
  const fb = fn(b);
  const signChange = fa * fb < 0;
  const steps: BisectionStep[] = [];
  let lo = a;
  let hi = b;
  let hit = false;
  if (signChange) {
    for (let i = 0; i < Math.min(requested, MAX_STEPS); i++) {
      const m = (lo + hi) / 2;
      const fm = fn(m);
      steps.push({ lo, hi, m, fm });
      if (fm === 0) {
        lo = hi = m;
        hit = true;
        break;
      }
      if (fn(lo) * fm < 0) hi = m;
      else lo = m;
    }
  }
  return { fa, fb, signChange, steps, lo, hi, hit };
}

/** Samples of f over the shown x range, for its y range. */
const RANGE_SAMPLES = 200;

/** x from a − 0,15·(b − a) to b + 0,15·(b − a); y over 0 and the finite values of f there. */
export function bisectionRange(
  fn: Fn,
  a: number,
  b: number,
): { x0: number; x1: number; y0: number; y1: number } {
  const w = b - a;
  const x0 = a - 0.15 * w;
  const x1 = b + 0.15 * w;
  let y0 = 0;
  let y1 = 0;
  for (let i = 0; i < RANGE_SAMPLES; i++) {
    const y = fn(x0 + ((x1 - x0) * i) / (RANGE_SAMPLES - 1));
    if (!Number.isFinite(y)) continue;
    y0 = Math.min(y0, y);
    y1 = Math.max(y1, y);
  }
  return { x0, x1, y0, y1 };
}

export function bisektionReadout(fn: Fn, a: number, b: number, requested: number): string {
  if (!(b > a)) return `<p>${pill('warn', 'Bitte a &lt; b wählen.')}</p>`;
  const run = bisect(fn, a, b, requested);
  if (!run.signChange) {
    // without a value at a or b there is no product to compare with 0
    const product = Number.isNaN(run.fa * run.fb)
      ? 'f(a)·f(b) hat keinen Wert: f ist in a oder b nicht definiert, Bolzano greift nicht.'
      : `f(a)·f(b) = ${f(run.fa * run.fb, 3)} ≥ 0: kein Vorzeichenwechsel, Bolzano greift nicht.`;
    return `<p>${pill('bad', product)}</p>`;
  }
  const n = run.steps.length;
  const width = run.hit
    ? '0: f(m) = 0, m ist genau die Nullstelle'
    : `${f(run.hi - run.lo, 6)} = ${f(b - a, 3)}/2^${n}`;
  const capped =
    requested >= MAX_STEPS && !run.hit
      ? `<p class="c-muted">Nach ${MAX_STEPS} Schritten ist Schluss: Das Intervall ist dann nur noch (b − a)/2^${MAX_STEPS} breit.</p>`
      : '';
  return (
    `<p>f(a) = ${f(run.fa, 4)}, f(b) = ${f(run.fb, 4)}: Vorzeichenwechsel, also liegt eine Nullstelle in [a, b] (falls f stetig ist).</p>` +
    `<p>Nach ${n} Schritten: Nullstelle in <b>[${f(run.lo, 6)}; ${f(run.hi, 6)}]</b>, Breite ${width}</p>` +
    capped
  );
}

/** The table of the steps made; empty before the first step. */
export function bisektionTable(fn: Fn, a: number, b: number, requested: number): string {
  if (!(b > a)) return '';
  const { steps } = bisect(fn, a, b, requested);
  if (steps.length === 0) return '';
  const rows = steps.map(
    (s, i) =>
      `<tr><td>${i + 1}</td><td>${f(s.lo, 6)}</td><td>${f(s.hi, 6)}</td><td>${f(s.m, 6)}</td><td>${f(s.fm, 4)}</td></tr>`,
  );
  return (
    '<table class="grid"><tr><th>Schritt</th><th>a</th><th>b</th><th>m = (a+b)/2</th><th>f(m)</th></tr>' +
    rows.join('') +
    '</table>'
  );
}
