// Gauss–Jordan elimination on exact fractions: the steps of (A|b) or (A|I), each with a copy of
// the matrix, the rows it changed and its pivot, and the verdict on the system or the inverse.
import { escapeHtml, Fraction, matrixHtml, subscriptDigits } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export type GaussMode = 'lgs' | 'inv';

export interface GaussStep {
  /** The whole working matrix after the step. */
  matrix: Fraction[][];
  text: string;
  /** The rows the step changed, the row it subtracted and its pivot (row, column). */
  rows: number[];
  src: number | null;
  piv: readonly [number, number] | null;
  phase: 1 | 2 | null;
}

export interface Elimination {
  n: number;
  mode: GaussMode;
  steps: GaussStep[];
  /** Pivot positions of the echelon form; their number is the rank of A. */
  pivots: (readonly [number, number])[];
  verdict: string;
}

export const GAUSS_SIZES = [2, 3, 4] as const;

export interface GaussPreset {
  mode: GaussMode;
  n: number;
  rows: readonly (readonly number[])[];
}

export const GAUSS_PRESETS: Record<string, GaussPreset> = {
  s34: {
    mode: 'lgs',
    n: 3,
    rows: [
      [0, 1, 1, 1],
      [1, 4, 2, 2],
      [1, 4, 4, 1],
    ],
  },
  inv: {
    mode: 'inv',
    n: 3,
    rows: [
      [1, 2, 1],
      [0, 1, 2],
      [1, 2, 2],
    ],
  },
  inf: {
    mode: 'lgs',
    n: 3,
    rows: [
      [1, 2, 3, 6],
      [2, 4, 6, 12],
      [1, 1, 1, 3],
    ],
  },
  none: {
    mode: 'lgs',
    n: 2,
    rows: [
      [1, 2, 1],
      [2, 4, 4],
    ],
  },
};

/** The number of typed columns: A and b, or A alone (the identity is appended). */
export function inputColumns(mode: GaussMode, n: number): number {
  return mode === 'lgs' ? n + 1 : n;
}

/** The texts of the fields without a preset: 1 on the diagonal, 0 elsewhere and in b. */
export function startTexts(mode: GaussMode, n: number): string[][] {
  return Array.from({ length: n }, (_, r) =>
    Array.from({ length: inputColumns(mode, n) }, (_, c) => (r === c ? '1' : '0')),
  );
}

export function presetTexts(preset: GaussPreset): string[][] {
  return preset.rows.map((row) => row.map(String));
}

/** The input grid's fields, as the widget shows them at the start and after each rebuild. */
export function inputGridHtml(mode: GaussMode, texts: readonly (readonly string[])[]): string {
  const n = texts.length;
  return texts
    .flatMap((row, r) =>
      row.map((text, c) => {
        const aug = mode === 'lgs' && c === n ? ' class="aug"' : '';
        return `<input type="text" inputmode="decimal"${aug} data-r="${r}" data-c="${c}" aria-label="Zeile ${r + 1}, Spalte ${c + 1}" value="${escapeHtml(text)}">`;
      }),
    )
    .join('');
}

export const rowName = (r: number): string => 'Z' + subscriptDigits(r + 1);
const unknown = (c: number): string => 'x' + subscriptDigits(c + 1);

const ZERO = new Fraction(0);
const ONE = new Fraction(1);
const abs = (q: Fraction): Fraction => (q.n < 0 ? q.neg() : q);

/** "2·Z₁", "1/2·t", "Z₁": |q| times a name, the factor left out where it is 1. */
const scaled = (q: Fraction, name: string): string =>
  (abs(q).isOne() ? '' : `${abs(q).toString()}·`) + name;

/** " − 2·Z₁", " + 1/2·Z₁", " − Z₁": subtracting q times row j. */
function subtractionTerm(q: Fraction, j: number): string {
  return (q.n > 0 ? ' − ' : ' + ') + scaled(q, rowName(j));
}

const copy = (m: Fraction[][]): Fraction[][] => m.map((row) => [...row]);

/** Runs the whole elimination on the read rows (n rows of A|b, or of A in mode `inv`). */
export function eliminate(mode: GaussMode, rows: readonly (readonly Fraction[])[]): Elimination {
  const n = rows.length;
  const m: Fraction[][] = rows.map((row, i) =>
    mode === 'inv'
      ? [...row, ...Array.from({ length: n }, (_, j) => (i === j ? ONE : ZERO))]
      : [...row],
  );
  const steps: GaussStep[] = [
    {
      matrix: copy(m),
      text: mode === 'lgs' ? 'Erweiterte Koeffizientenmatrix (A|b)' : 'Startmatrix (A|I)',
      rows: [],
      src: null,
      piv: null,
      phase: null,
    },
  ];
  const record = (
    text: string,
    rowsChanged: number[],
    src: number | null,
    piv: [number, number] | null,
    phase: 1 | 2,
  ) => steps.push({ matrix: copy(m), text, rows: rowsChanged, src, piv, phase });
  const subtract = (r: number, q: Fraction, j: number) => {
    m[r] = m[r].map((x, c) => x.sub(q.mul(m[j][c])));
  };

  const pivots: [number, number][] = [];
  let pr = 0;
  for (let c = 0; c < n && pr < n; c++) {
    let r = pr;
    while (r < n && m[r][c].isZero()) r++;
    if (r === n) continue;
    if (r !== pr) {
      [m[pr], m[r]] = [m[r], m[pr]];
      record(
        `${rowName(pr)} ↔ ${rowName(r)} tauschen (Pivot ≠ 0 nach oben holen)`,
        [pr, r],
        null,
        [pr, c],
        1,
      );
    }
    for (let below = pr + 1; below < n; below++) {
      if (m[below][c].isZero()) continue;
      const q = m[below][c].div(m[pr][c]);
      subtract(below, q, pr);
      record(
        `${rowName(below)} ← ${rowName(below)}${subtractionTerm(q, pr)} (Null unter dem Pivot)`,
        [below],
        pr,
        [pr, c],
        1,
      );
    }
    pivots.push([pr, c]);
    pr++;
  }
  const rank = pivots.length;
  steps.push({
    matrix: copy(m),
    text: `Stufenform erreicht: ${rank} Pivot${rank === 1 ? '' : 's'}, also Rang(A) = ${rank}`,
    rows: [],
    src: null,
    piv: null,
    phase: 1,
  });

  for (const [p, c] of [...pivots].reverse()) {
    if (!m[p][c].isOne()) {
      const e = ONE.div(m[p][c]);
      m[p] = m[p].map((x) => x.mul(e));
      const factor = e.n < 0 ? `(${e.toString()})` : e.toString();
      record(
        `${rowName(p)} ← ${rowName(p)} · ${factor} (Pivot auf 1 bringen)`,
        [p],
        null,
        [p, c],
        2,
      );
    }
    for (let above = p - 1; above >= 0; above--) {
      const q = m[above][c];
      if (q.isZero()) continue;
      subtract(above, q, p);
      record(
        `${rowName(above)} ← ${rowName(above)}${subtractionTerm(q, p)} (Null über dem Pivot)`,
        [above],
        p,
        [p, c],
        2,
      );
    }
  }

  return { n, mode, steps, pivots, verdict: verdictHtml(mode, m, pivots) };
}

function verdictHtml(
  mode: GaussMode,
  m: Fraction[][],
  pivots: (readonly [number, number])[],
): string {
  const n = m.length;
  const rank = pivots.length;
  if (mode === 'inv') {
    if (rank < n)
      return `<p>${pill('bad', 'Rang &lt; n: A ist singulär, es gibt keine Inverse (det A = 0).')}</p>`;
    const inverse = m.map((row) => row.slice(n).map((q) => q.html()));
    return `<p>${pill('ok', 'Links steht I, rechts steht A⁻¹')}</p><p>A⁻¹ = ${matrixHtml(inverse)}</p>`;
  }
  const contradiction = m.findIndex(
    (row) => row.slice(0, n).every((q) => q.isZero()) && !row[n].isZero(),
  );
  if (contradiction >= 0)
    return (
      `<p>${rowName(contradiction)} lautet 0 = ${m[contradiction][n].toString()}: ein Widerspruch.</p>` +
      `<p>${pill('bad', `Rang(A) = ${rank} &lt; Rang(A|b) = ${rank + 1}: keine Lösung`)}</p>`
    );
  if (rank === n) {
    const values = pivots.map(([p, c]) => `${unknown(c)} = ${m[p][n].html()}`).join(', &nbsp; ');
    return `<p>${pill('ok', `Rang(A) = Rang(A|b) = n = ${n}: genau eine Lösung`)}</p><p>${values}</p>`;
  }
  const pivotColumns = new Set(pivots.map(([, c]) => c));
  const free = Array.from({ length: n }, (_, c) => c).filter((c) => !pivotColumns.has(c));
  const param = (k: number) => (free.length === 1 ? 't' : 't' + subscriptDigits(k + 1));
  const freeList = free.map((c, k) => `${unknown(c)} = ${param(k)}`).join(', ');
  const lines = pivots.map(([p, c]) => {
    let expr = m[p][n].isZero() ? '' : m[p][n].toString();
    free.forEach((fc, k) => {
      const q = m[p][fc];
      if (q.isZero()) return;
      const term = scaled(q, param(k));
      const positive = q.n > 0;
      if (expr === '') expr = positive ? `−${term}` : term;
      else expr += (positive ? ' − ' : ' + ') + term;
    });
    return `<p>${unknown(c)} = ${expr || '0'}</p>`;
  });
  return (
    `<p>${pill('warn', `Rang(A) = Rang(A|b) = ${rank} &lt; n = ${n}: unendlich viele Lösungen`)}</p>` +
    `<p>Freie Variable${free.length > 1 ? 'n' : ''}: ${freeList} (dim Kern = ${free.length})</p>` +
    lines.join('')
  );
}

/** A field that does not read: where it is and why, for the step box. */
export interface UnreadField {
  r: number;
  c: number;
  message: string;
}

export const UNREAD_HINT = 'Bitte nur Zahlen oder Brüche wie 3/4 eingeben.';

/** Echoed field texts are cut here, so a pasted page cannot flood the step box. */
const ECHO_MAX = 24;

function whyUnread(text: string): string {
  const src = text.trim().replace('\u2212', '-').replace(',', '.');
  const slash = src.indexOf('/');
  if (slash >= 0) {
    const den = Fraction.parse(src.slice(slash + 1).split('/')[0]);
    if (den?.isZero()) return 'hat den Nenner 0';
  }
  // the exact reading refuses exponents beyond 400 instead of building huge powers of ten
  if (/^[+-]?(\d+\.?\d*|\.\d+)e[+-]?\d{3,}$/i.test(src)) return 'hat einen zu großen Exponenten';
  return 'ist keine Zahl und kein Bruch';
}

/** Every field as an exact fraction, or the first field that does not read. */
export function readFields(texts: readonly (readonly string[])[]): Fraction[][] | UnreadField {
  const rows: Fraction[][] = [];
  for (let r = 0; r < texts.length; r++) {
    const row: Fraction[] = [];
    for (let c = 0; c < texts[r].length; c++) {
      const q = Fraction.parse(texts[r][c]);
      if (!q) {
        const t = texts[r][c].trim();
        const echo = escapeHtml(t.length > ECHO_MAX ? t.slice(0, ECHO_MAX) + '…' : t);
        return {
          r,
          c,
          message: `Zeile ${r + 1}, Spalte ${c + 1}: „${echo}“ ${whyUnread(t)}. ${UNREAD_HINT}`,
        };
      }
      row.push(q);
    }
    rows.push(row);
  }
  return rows;
}

export function stepBoxHtml(step: GaussStep): string {
  const phase = step.phase ? `<span class="c-muted">Phase ${step.phase} · </span>` : '';
  return phase + step.text;
}

export function counterText(k: number, elim: Elimination): string {
  return `Schritt ${k} / ${elim.steps.length - 1}`;
}

export function readoutHtml(k: number, elim: Elimination): string {
  return k === elim.steps.length - 1
    ? elim.verdict
    : '<p class="c-muted">Klick weiter bis zum letzten Schritt, dann steht hier die Auswertung.</p>';
}

/** The matrix display of one step: one span per entry with its marks. */
export function matrixCellsHtml(step: GaussStep, n: number): string {
  return step.matrix
    .flatMap((row, r) =>
      row.map((q, c) => {
        const classes = [
          c === n ? 'aug' : '',
          step.rows.includes(r) ? 'hl' : '',
          step.src === r ? 'src' : '',
          step.piv && step.piv[0] === r && step.piv[1] === c ? 'piv' : '',
        ].filter(Boolean);
        return `<span${classes.length ? ` class="${classes.join(' ')}"` : ''}>${q.html()}</span>`;
      }),
    )
    .join('');
}
