// Sequences, the ε-strip around their limit and the index n₀ from which every term stays inside.
import { formatNumber as f } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export interface Sequence {
  label: string;
  term: (n: number) => number;
  /** The limit, or null for a divergent sequence. */
  limit: number | null;
  note: string;
}

export const sequences: readonly Sequence[] = [
  { label: '1/n', term: (n) => 1 / n, limit: 0, note: 'Nullfolge' },
  { label: 'n/(n+1)', term: (n) => n / (n + 1), limit: 1, note: '' },
  {
    label: '(−1)ⁿ/n',
    term: (n) => (-1) ** n / n,
    limit: 0,
    note: 'springt um 0, wird aber immer enger',
  },
  { label: '(1 + 1/n)ⁿ', term: (n) => (1 + 1 / n) ** n, limit: Math.E, note: 'Grenzwert e' },
  { label: 'sin(n)/n', term: (n) => Math.sin(n) / n, limit: 0, note: '' },
  {
    label: '(−1)ⁿ',
    term: (n) => (-1) ** n,
    limit: null,
    note: 'divergent, Häufungswerte −1 und 1',
  },
  { label: '√n', term: Math.sqrt, limit: null, note: 'bestimmt divergent gegen ∞' },
];

/** How far n₀ is searched: far beyond the largest N the slider shows. */
export const N0_SEARCH = 5000;

/**
 * Whether a term at distance d from the limit lies outside the open strip of half-width ε. A
 * distance within rounding of ε is on the strip's edge, hence outside: 1 − 4/5 is
 * 0.19999999999999996 in binary, and a₄ = 0,8 must not count as inside for ε = 0,2.
 */
function outside(d: number, eps: number): boolean {
  return d >= eps * (1 - 1e-12);
}

/** One more than the largest n ≤ N0_SEARCH whose term is at least ε away from a; 1 when none is. */
export function firstInside(seq: Sequence, limit: number, eps: number): number {
  for (let n = N0_SEARCH; n >= 1; n--)
    if (outside(Math.abs(seq.term(n) - limit), eps)) return n + 1;
  return 1;
}

export interface FolgenPicture {
  terms: number[];
  /** The shown ranges: x from 0 to N + 1, y around the terms and the limit. */
  x0: number;
  x1: number;
  y0: number;
  y1: number;
}

export function folgenPicture(seq: Sequence, count: number): FolgenPicture {
  const terms = Array.from({ length: count }, (_, i) => seq.term(i + 1));
  const values = seq.limit === null ? terms : [...terms, seq.limit];
  const lo = Math.min(...values);
  const hi = Math.max(...values);
  const m = (hi - lo) * 0.1 + 0.1;
  return { terms, x0: 0, x1: count + 1, y0: lo - m, y1: hi + m };
}

/** Where term n stands: inside the ε-strip, outside it, or no strip (no limit). */
export function termSide(seq: Sequence, n: number, eps: number): 'in' | 'out' | 'none' {
  if (seq.limit === null) return 'none';
  return outside(Math.abs(seq.term(n) - seq.limit), eps) ? 'out' : 'in';
}

export function folgenReadout(seq: Sequence, eps: number, count: number): string {
  if (seq.limit === null) {
    return (
      `<p>${pill('bad', 'kein Grenzwert')} ${seq.note}</p>` +
      '<p class="c-muted">Es gibt keine Zahl a, um die sich für jedes ε fast alle Glieder sammeln.</p>'
    );
  }
  const n0 = firstInside(seq, seq.limit, eps);
  const note = seq.note ? `(${seq.note})` : '';
  const beyond = n0 > count ? ' (rechts außerhalb des Bildes, N vergrößern)' : '';
  const a100 = seq.term(100);
  return (
    `<p>Grenzwert a = <b>${f(seq.limit, 5)}</b> ${note}</p>` +
    `<p>Für ε = ${f(eps, 3)} liegen ab <b class="c-green">n₀ = ${n0}</b> alle Glieder in (a − ε, a + ε)${beyond}.</p>` +
    `<p class="c-muted">a₁₀₀ = ${f(a100, 6)}, &nbsp; |a₁₀₀ − a| = ${f(Math.abs(a100 - seq.limit), 6)}</p>`
  );
}
