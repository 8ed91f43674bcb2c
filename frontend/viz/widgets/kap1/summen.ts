// Sums and products over k = m … n of a chosen term, with their partial results as bars.
import { clamp, formatNumber as f, MINUS, superscriptDigits } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export type SumMode = 'sum' | 'prod';

export interface SumTerm {
  key: string;
  option: string;
  /** How the readout writes aₖ. */
  text: string;
  value: (k: number) => number;
  /**
   * The exact value for integer terms: their products outgrow the doubles' exact integers
   * (2⁰·2¹·…·2¹² = 2⁷⁸), and the readout shows the true digits.
   */
  exact: ((k: number) => bigint) | null;
  /** The smallest lower limit the term allows. */
  lowest: number;
}

export const sumTerms: readonly SumTerm[] = [
  {
    key: 'pow2',
    option: '2^k',
    text: '2^k',
    value: (k) => 2 ** k,
    exact: (k) => 2n ** BigInt(k),
    lowest: 0,
  },
  { key: 'k', option: 'k', text: 'k', value: (k) => k, exact: (k) => BigInt(k), lowest: 0 },
  {
    key: 'k2',
    option: 'k²',
    text: 'k²',
    value: (k) => k * k,
    exact: (k) => BigInt(k * k),
    lowest: 0,
  },
  {
    key: 'k3',
    option: '3k',
    text: '3k',
    value: (k) => 3 * k,
    exact: (k) => BigInt(3 * k),
    lowest: 0,
  },
  { key: 'inv', option: '1/k', text: '1/k', value: (k) => 1 / k, exact: null, lowest: 1 },
  { key: 'c', option: '3 (konstant)', text: '3', value: () => 3, exact: () => 3n, lowest: 0 },
  {
    key: 'alt',
    option: '(−1)^k',
    text: '(−1)^k',
    value: (k) => (k % 2 ? -1 : 1),
    exact: (k) => (k % 2 ? -1n : 1n),
    lowest: 0,
  },
];

export function sumTerm(key: string): SumTerm {
  return sumTerms.find((t) => t.key === key) ?? sumTerms[0];
}

/** The largest limit the fields allow; 12! and 2⁷⁸ still fit the readout. */
export const MAX_LIMIT = 12;

/** The limits from the field values: rounded, clamped to 0 … 12, the lower one at least the term's lowest. */
export function sumLimits(mField: number, nField: number, term: SumTerm): { m: number; n: number } {
  const limit = (v: number) => clamp(Math.round(v), 0, MAX_LIMIT) + 0; // + 0 turns −0 into 0
  return { m: Math.max(term.lowest, limit(mField)), n: limit(nField) };
}

/** The number a limit field holds, or null while it holds none (empty, or a half-typed "−"). */
export function fieldNumber(text: string): number | null {
  const t = text
    .trim()
    .replace(',', '.')
    .replace(/^\u2212/, '-');
  const x = t === '' ? NaN : Number(t);
  return Number.isFinite(x) ? x : null;
}

export interface SumRun {
  mode: SumMode;
  term: SumTerm;
  m: number;
  n: number;
  ks: number[];
  values: number[];
  /** The partial result after each term; before the first it is `start`. */
  partials: number[];
  start: number;
  /** The exact partial results of an integer term, else null. */
  exactPartials: bigint[] | null;
}

export function sumRun(mode: SumMode, term: SumTerm, m: number, n: number): SumRun {
  const ks = Array.from({ length: Math.max(0, n - m + 1) }, (_, i) => m + i);
  const start = mode === 'sum' ? 0 : 1;
  const values = ks.map(term.value);
  let acc = start;
  const partials = values.map((v) => (acc = mode === 'sum' ? acc + v : acc * v));
  const exact = term.exact;
  let exactAcc = BigInt(start);
  const exactPartials = exact
    ? ks.map((k) => (exactAcc = mode === 'sum' ? exactAcc + exact(k) : exactAcc * exact(k)))
    : null;
  return { mode, term, m, n, ks, values, partials, start, exactPartials };
}

function bigintText(x: bigint): string {
  return x < 0n ? MINUS + (-x).toString() : x.toString();
}

/** x with `digits` significant digits times a power of ten: "2,68·10⁸". */
export function powerOfTenText(x: number, digits: number): string {
  const [mantissa, exponent] = x.toExponential(digits - 1).split('e');
  return `${mantissa.replace('.', ',').replace('-', MINUS)}·10${superscriptDigits(Number(exponent))}`;
}

/**
 * The i-th partial result as text: exact digits for integer terms, else `digits` decimals, or,
 * where those would round a value to 0 (1/12! ≈ 2,09·10⁻⁹), three significant digits.
 */
export function partialText(run: SumRun, i: number, digits: number): string {
  if (run.exactPartials) return bigintText(run.exactPartials[i]);
  const x = run.partials[i];
  const text = f(x, digits);
  return text === '0' && x !== 0 ? powerOfTenText(x, 3) : text;
}

/** The operator with its limits stacked: n above, Σ or Π, k=m below. */
export function bigopHtml(mode: SumMode, m: number, n: number): string {
  const symbol = mode === 'sum' ? 'Σ' : 'Π';
  return `<span class="bigop"><span class="u">${n}</span><span class="s">${symbol}</span><span class="l">k=${m}</span></span>`;
}

/** The terms written out, with more than 8 shortened to the first 4, "…" and the last 3. */
export function termsText(run: SumRun): string {
  const texts = run.values.map((v) => f(v, 3));
  const shown = texts.length > 8 ? [...texts.slice(0, 4), '…', ...texts.slice(-3)] : texts;
  return shown.join(run.mode === 'sum' ? ' + ' : ' · ');
}

function factorial(n: number): bigint {
  let p = 1n;
  for (let k = 2n; k <= BigInt(n); k++) p *= k;
  return p;
}

function extraHtml(run: SumRun): string {
  const { mode, term, m, n } = run;
  const count = run.ks.length;
  if (term.key === 'c') {
    return mode === 'sum'
      ? `<p>Konstante: (n − m + 1)·c = (${n} − ${m} + 1)·3 = ${3 * count}</p>`
      : `<p>Konstante: c^(n−m+1) = 3^${count} = ${bigintText(3n ** BigInt(count))}</p>`;
  }
  if (term.key === 'k' && mode === 'prod' && m === 1) {
    return `<p>${pill('info', `Das ist ${n}! (Fakultät)`)} &nbsp; Zum Beispiel: ${n} Personen auf ${n} Stühle setzen geht auf ${bigintText(factorial(n))} Arten.</p>`;
  }
  if (term.key === 'k' && mode === 'prod' && m === 0) {
    return `<p>${pill('warn', 'Ein Faktor 0 macht das ganze Produkt 0. Für n! startet man deshalb bei k = 1.')}</p>`;
  }
  return '';
}

export function summenReadout(run: SumRun): string {
  const { mode, term, m, n } = run;
  const op = bigopHtml(mode, m, n);
  if (run.ks.length === 0) {
    return (
      `<p class="big">${op} ${term.text} = ${run.start}</p>` +
      `<p>Die obere Grenze n = ${n} ist kleiner als die untere m = ${m}. Es gibt kein Glied. Per Definition ist die leere Summe 0 und das leere Produkt 1. So ändert das „Nichts“ das Ergebnis nicht.</p>`
    );
  }
  const result = partialText(run, run.ks.length - 1, 4);
  return (
    `<p class="big">${op} ${term.text} = ${termsText(run)} = <b>${result}</b></p>` +
    `<p class="c-muted">${run.ks.length} Glieder (n − m + 1 = ${n} − ${m} + 1)</p>` +
    extraHtml(run)
  );
}

export interface SumBar {
  /** The slot's centre: slot i spans [i, i + 1] on the chart's x axis. */
  x: number;
  /** The partial result before this term and after it. */
  prev: number;
  cur: number;
  decreased: boolean;
}

/**
 * The bars of the partial results and the value range they need: from the least to the
 * greatest of 0, every partial result and (for a product) its start 1.
 */
export function sumBars(run: SumRun): { bottom: number; top: number; bars: SumBar[] } {
  const extremes = [0, ...run.partials, ...(run.mode === 'prod' ? [1] : [])];
  const bars = run.partials.map((cur, i) => {
    const prev = i === 0 ? run.start : run.partials[i - 1];
    return { x: i + 0.5, prev, cur, decreased: cur < prev };
  });
  return { bottom: Math.min(...extremes), top: Math.max(...extremes), bars };
}
