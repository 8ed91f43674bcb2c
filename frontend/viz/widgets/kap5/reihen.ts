// Series as their terms and partial sums, against their limit; one sequence to compare.
import { factorial, formatNumber as f } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export interface SeriesEntry {
  label: string;
  term: (k: number) => number;
  /** The first index k₀. */
  first: number;
  limit: number | null;
  limitText: string;
  /** A sequence shows its terms themselves, not their running sums. */
  sequence: boolean;
}

export const seriesEntries: readonly SeriesEntry[] = [
  {
    label: 'Σ 1/k (harmonisch)',
    term: (k) => 1 / k,
    first: 1,
    limit: null,
    limitText: '∞ (divergent, wächst wie ln n)',
    sequence: false,
  },
  {
    label: 'Σ 1/k²',
    term: (k) => 1 / (k * k),
    first: 1,
    limit: Math.PI ** 2 / 6,
    limitText: 'π²/6',
    sequence: false,
  },
  {
    label: 'Σ (1/2)ᵏ, k ≥ 1',
    term: (k) => 0.5 ** k,
    first: 1,
    limit: 1,
    limitText: '1 (geometrische Reihe)',
    sequence: false,
  },
  {
    label: 'Σ 1/k!, k ≥ 0',
    term: (k) => 1 / factorial(k),
    first: 0,
    limit: Math.E,
    limitText: 'e',
    sequence: false,
  },
  {
    label: 'Σ (−1)ᵏ⁺¹/k',
    term: (k) => (-1) ** (k + 1) / k,
    first: 1,
    limit: Math.LN2,
    limitText: 'ln 2',
    sequence: false,
  },
  {
    label: 'Folge (1 + 1/n)ⁿ',
    term: (n) => (1 + 1 / n) ** n,
    first: 1,
    limit: Math.E,
    limitText: 'e (langsamer als Σ 1/k!)',
    sequence: true,
  },
];

export interface SeriesRun {
  entry: SeriesEntry;
  /** The indices k₀ … k₀ + n − 1. */
  ks: number[];
  terms: number[];
  /** The partial sums, or for a sequence its terms. */
  values: number[];
}

export function seriesRun(entry: SeriesEntry, count: number): SeriesRun {
  const ks = Array.from({ length: count }, (_, i) => entry.first + i);
  const terms = ks.map(entry.term);
  let sum = 0;
  const values = entry.sequence ? terms : terms.map((t) => (sum += t));
  return { entry, ks, terms, values };
}

/** The chart's ranges: half a slot beyond the first and last index; y over values, terms, 0 and the limit. */
export function seriesRange(run: SeriesRun): { x0: number; x1: number; y0: number; y1: number } {
  const { entry, ks } = run;
  const all = [...run.values, ...run.terms, 0, ...(entry.limit === null ? [] : [entry.limit])];
  const min = Math.min(...all);
  const max = Math.max(...all);
  return { x0: ks[0] - 0.5, x1: ks[ks.length - 1] + 0.5, y0: min - 0.05, y1: max * 1.08 + 0.05 };
}

export function reihenReadout(run: SeriesRun): string {
  const { entry, values, terms } = run;
  const n = values.length;
  const last = values[n - 1];
  const head = entry.sequence ? `a_${n} = ` : `Partialsumme s_${n} = `;
  const distance =
    entry.limit === null
      ? ''
      : ` = ${f(entry.limit, 6)}, Abstand ${f(Math.abs(entry.limit - last), 6)}`;
  return (
    `<p>${head}<b class="c-green">${f(last, 6)}</b></p>` +
    `<p>Grenzwert: <b class="c-violet">${entry.limitText}</b>${distance}</p>` +
    (entry.sequence
      ? ''
      : `<p class="c-muted">Blaue Balken: Glieder aₖ. Grüne Punkte: Partialsummen. Letztes Glied a = ${f(terms[n - 1], 6)}</p>`) +
    (entry.limit === null
      ? `<p>${pill('warn', 'Die Glieder gehen gegen 0, die Summe trotzdem gegen ∞.')}</p>`
      : '')
  );
}
