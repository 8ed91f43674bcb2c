// Four example sets with their bounds, and whether a number s bounds them from above or below.
import { formatNumber as f } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export type SchrankenSetKey = 'seq' | 'open' | 'closed' | 'alt';

export interface BoundedSet {
  name: string;
  /** The drawn members of a point set, or the ends of an interval. */
  points: readonly number[] | null;
  interval: { lo: number; hi: number; loIn: boolean; hiIn: boolean } | null;
  inf: number;
  sup: number;
  min: number | null;
  max: number | null;
}

/** How many members of a sequence set are drawn and searched. */
export const SEQUENCE_POINTS = 80;

const sequence = (term: (n: number) => number) =>
  Array.from({ length: SEQUENCE_POINTS }, (_, i) => term(i + 1));

export const boundedSets: Record<SchrankenSetKey, BoundedSet> = {
  seq: {
    name: 'M = {1 − 1/n : n ∈ ℕ}',
    points: sequence((n) => 1 - 1 / n),
    interval: null,
    inf: 0,
    sup: 1,
    min: 0,
    max: null,
  },
  open: {
    name: 'M = (0, 2)',
    points: null,
    interval: { lo: 0, hi: 2, loIn: false, hiIn: false },
    inf: 0,
    sup: 2,
    min: null,
    max: null,
  },
  closed: {
    name: 'M = [0, 2]',
    points: null,
    interval: { lo: 0, hi: 2, loIn: true, hiIn: true },
    inf: 0,
    sup: 2,
    min: 0,
    max: 2,
  },
  alt: {
    name: 'M = {(−1)ⁿ/n : n ∈ ℕ}',
    points: sequence((n) => (-1) ** n / n),
    interval: null,
    inf: -1,
    sup: 0.5,
    min: -1,
    max: 0.5,
  },
};

/** Tolerance of the bound tests against the binary noise of a snapped s. */
const BOUND_TOLERANCE = 1e-9;

export function isUpperBound(set: BoundedSet, s: number): boolean {
  return s >= set.sup - BOUND_TOLERANCE;
}

export function isLowerBound(set: BoundedSet, s: number): boolean {
  return s <= set.inf + BOUND_TOLERANCE;
}

/**
 * A member of the set greater than s, for an s that is no upper bound: the smallest such drawn
 * point, the midpoint of an interval that lies wholly above s, else halfway between s and sup.
 * (s moves in steps of 0.05, so a drawn point above it always exists for the point sets.)
 */
export function witnessAbove(set: BoundedSet, s: number): number {
  if (set.points) {
    const above = set.points.filter((p) => p > s);
    if (above.length) return Math.min(...above);
  }
  if (set.interval && s < set.interval.lo) return (set.interval.lo + set.interval.hi) / 2;
  return (s + set.sup) / 2;
}

function extremumHtml(label: 'sup' | 'inf', value: number, attained: number | null): string {
  const [word, name] = label === 'sup' ? ['Maximum', 'max'] : ['Minimum', 'min'];
  const tail =
    attained === null
      ? `liegt nicht in M, also hat M <b>kein ${word}</b>`
      : `liegt in M, also auch ${name} M = ${f(attained)}`;
  return `<p>${label} M = <b>${f(value)}</b>: ${tail}</p>`;
}

export function schrankenReadout(set: BoundedSet, s: number, showSupInf: boolean): string {
  const upper = isUpperBound(set, s)
    ? pill('ok', 'obere Schranke ✓')
    : `${pill('bad', 'keine obere Schranke')} z. B. ${f(witnessAbove(set, s), 3)} ∈ M ist größer als s`;
  const lower = isLowerBound(set, s)
    ? pill('ok', 'untere Schranke ✓')
    : pill('bad', 'keine untere Schranke');
  const extremes = showSupInf
    ? extremumHtml('sup', set.sup, set.max) + extremumHtml('inf', set.inf, set.min)
    : '<p class="c-muted">Tipp: Finde erst selbst die kleinste obere Schranke, dann blende sup/inf ein.</p>';
  return `<p class="big">${set.name}</p><p>s ist ${upper}</p><p>s ist ${lower}</p>${extremes}`;
}
