// Four functions of two variables near the origin, a path into (0, 0) along a line or a
// parabola, and the values along it: equal limits on every path are needed for continuity.
import { formatNumber as f, type Pt } from '$lib/viz';

export type PathKind = 'line' | 'parab';

export interface PathFunction {
  label: string;
  f: (x: number, y: number) => number;
  note: string;
}

/** The quotients have no value at the origin; like the lecture, they are set to 0 there. */
const atOrigin =
  (g: (x: number, y: number) => number) =>
  (x: number, y: number): number =>
    x === 0 && y === 0 ? 0 : g(x, y);

export const PATH_FUNCTIONS: readonly PathFunction[] = [
  {
    label: 'xy / (x² + y²)',
    f: atOrigin((x, y) => (x * y) / (x * x + y * y)),
    note: 'entlang y = mx: m/(1 + m²), hängt von m ab: nicht stetig',
  },
  {
    label: 'x²y² / (x² + y⁴)',
    f: atOrigin((x, y) => (x * x * y * y) / (x * x + y ** 4)),
    note: '|f| ≤ y² → 0: stetig in (0, 0)',
  },
  {
    label: 'xy² / (x² + y⁴)',
    f: atOrigin((x, y) => (x * y * y) / (x * x + y ** 4)),
    note: 'jede Gerade liefert 0, die Parabel x = y² aber 1/2: nicht stetig',
  },
  { label: 'x² + y²', f: (x, y) => x * x + y * y, note: 'stetig' },
];

/** The parameters of the table, from far to near; the last one stands for the limit. */
export const TABLE_T = [1, 0.5, 0.25, 0.1, 0.01, 0.001] as const;
/** The path points marked in the picture. */
export const MARKED_T = [1, 0.5, 0.25, 0.1] as const;

/** The point of the path at parameter t: (t, m·t) on the line, (m·t², t) on the parabola. */
export function pathPoint(kind: PathKind, m: number, t: number): Pt {
  return kind === 'line' ? [t, m * t] : [m * t * t, t];
}

export function pfadgrenzwertReadout(fn: PathFunction, kind: PathKind, m: number): string {
  const along = TABLE_T.map((t) => fn.f(...pathPoint(kind, m, t)));
  const path = kind === 'line' ? `y = ${f(m)}·x` : `x = ${f(m)}·y²`;
  return (
    `<p>Weg: <b>${path}</b>, Annäherung an (0, 0)</p>` +
    '<div class="scrollx"><table class="grid">' +
    `<tr><th>t</th>${TABLE_T.map((t) => `<th>${f(t, 3)}</th>`).join('')}</tr>` +
    `<tr><th>f(Weg(t))</th>${along.map((v) => `<td>${f(v, 4)}</td>`).join('')}</tr>` +
    '</table></div>' +
    `<p>Grenzwert entlang dieses Weges ≈ <b class="c-green">${f(along[along.length - 1], 4)}</b>, f(0, 0) = ${f(fn.f(0, 0))}</p>` +
    `<p class="c-muted">${fn.note}</p>`
  );
}
