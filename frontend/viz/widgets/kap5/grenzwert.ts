// Limits of a function at x₀ from the left and from the right, read off sequences that close in
// on x₀, and whether the function is continuous there.
import { formatNumber as f, subscriptDigits, type PlaneView, type Pt } from '$lib/viz';
import { pill } from '$lib/viz/pill';

type Fn = (x: number) => number;

/** A piece of the drawn graph: one formula over an open interval (jumps are never bridged). */
export interface CurvePiece {
  f: Fn;
  from?: number;
  to?: number;
}

export interface Mark {
  at: Pt;
  hollow: boolean;
}

export interface LimitCase {
  label: string;
  f: Fn;
  x0: number;
  curve: readonly CurvePiece[];
  marks: readonly Mark[];
  /** The part of the plane shown: its width and centre. */
  view: PlaneView;
}

/** The script's example: x/2 on (2, 3), 2 at 3, 3 on (3, 4), 4 at 4, no value elsewhere. */
export function scriptExample(x: number): number {
  if (x > 2 && x < 3) return x / 2;
  if (x === 3) return 2;
  if (x > 3 && x < 4) return 3;
  if (x === 4) return 4;
  return NaN;
}

const open = (x: number, y: number): Mark => ({ at: [x, y], hollow: true });
const filled = (x: number, y: number): Mark => ({ at: [x, y], hollow: false });
const scriptCurve: CurvePiece[] = [
  { f: (x) => x / 2, from: 2, to: 3 },
  { f: () => 3, from: 3, to: 4 },
];

export const limitCases: readonly LimitCase[] = [
  {
    label: 'Skript-Beispiel, x₀ = 3',
    f: scriptExample,
    x0: 3,
    curve: scriptCurve,
    marks: [open(2, 1), open(3, 1.5), open(3, 3), filled(3, 2), open(4, 3), filled(4, 4)],
    view: { span: 4, cx: 3, cy: 2.4 },
  },
  {
    label: 'Skript-Beispiel, x₀ = 2',
    f: scriptExample,
    x0: 2,
    curve: scriptCurve,
    marks: [open(2, 1), filled(3, 2), open(3, 1.5), open(3, 3)],
    view: { span: 4, cx: 3, cy: 2.4 },
  },
  {
    label: '(x² − 1)/(x − 1), x₀ = 1',
    f: (x) => (x * x - 1) / (x - 1),
    x0: 1,
    curve: [{ f: (x) => (x * x - 1) / (x - 1) }],
    marks: [open(1, 2)],
    view: { span: 6, cx: 1, cy: 2 },
  },
  {
    label: 'sin(x)/x, x₀ = 0',
    f: (x) => Math.sin(x) / x,
    x0: 0,
    curve: [{ f: (x) => Math.sin(x) / x }],
    marks: [open(0, 1)],
    view: { span: 14, cx: 0, cy: 0.3 },
  },
  {
    label: 'sgn(x), x₀ = 0',
    f: Math.sign,
    x0: 0,
    curve: [
      { f: () => -1, to: 0 },
      { f: () => 1, from: 0 },
    ],
    marks: [open(0, 1), open(0, -1), filled(0, 0)],
    view: { span: 6, cx: 0, cy: 0 },
  },
  {
    label: '1/(x − 2), x₀ = 2',
    f: (x) => 1 / (x - 2),
    x0: 2,
    curve: [{ f: (x) => 1 / (x - 2) }],
    marks: [],
    view: { span: 8, cx: 2, cy: 0 },
  },
];

/** Beyond this magnitude a value counts as unbounded. */
const HUGE = 1e6;
/** How close to x₀ the one-sided limits are read. */
const SIDE = 1e-9;

const hasValue = (v: number) => Number.isFinite(v);
const bounded = (v: number) => Number.isFinite(v) && Math.abs(v) < HUGE;

/** "–" without a value, "+∞" or "−∞" beyond 10⁶, else four decimals. */
export function valueText(v: number): string {
  if (!hasValue(v)) return '–';
  if (Math.abs(v) > HUGE) return v > 0 ? '+∞' : '−∞';
  return f(v, 4);
}

/** The i-th approach point on each side, i = 0, 1, …: x₀ ∓ δ/2ⁱ with δ = span/6. */
export function approachPoints(c: LimitCase, i: number): { left: number; right: number } {
  const d = c.view.span / 6 / 2 ** i;
  return { left: c.x0 - d, right: c.x0 + d };
}

export interface OneSided {
  left: number;
  right: number;
  exists: boolean;
  /** Only one side has values: x₀ is a boundary point of the domain. */
  boundary: boolean;
  limit: number;
}

export function oneSided(c: LimitCase): OneSided {
  const left = c.f(c.x0 - SIDE);
  const right = c.f(c.x0 + SIDE);
  const boundary = hasValue(left) !== hasValue(right);
  const exists = boundary
    ? bounded(hasValue(left) ? left : right)
    : bounded(left) && bounded(right) && Math.abs(left - right) < 1e-5;
  return { left, right, exists, boundary, limit: hasValue(left) ? left : right };
}

export function grenzwertReadout(c: LimitCase, k: number): string {
  const s = oneSided(c);
  const last = approachPoints(c, k - 1);
  const sub = subscriptDigits(k);
  const side = (cls: string, name: string, x: number, lim: number) =>
    `<span class="${cls}">${name}: f(x${sub}) = ${valueText(c.f(x))} → <b>${valueText(lim)}</b></span>`;
  const verdict = s.exists
    ? pill('ok', `Grenzwert existiert: lim = ${f(s.limit, 4)}`) +
      (s.boundary ? ' (x₀ ist Rand des Definitionsbereichs, nur eine Seite ist erreichbar)' : '')
    : pill('bad', 'kein (endlicher) Grenzwert: links und rechts verschieden oder unendlich');
  const fx0 = c.f(c.x0);
  const continuity =
    s.exists && hasValue(fx0)
      ? Math.abs(fx0 - s.limit) < 1e-6
        ? pill('ok', '= Grenzwert: stetig in x₀')
        : pill('warn', '≠ Grenzwert: nicht stetig in x₀')
      : '';
  return (
    `<p>${side('c-red', 'von links', last.left, s.left)} &nbsp; ${side('c-green', 'von rechts', last.right, s.right)}</p>` +
    `<p>${verdict}</p>` +
    `<p>f(x₀) = ${hasValue(fx0) ? f(fx0, 4) : 'nicht definiert'} ${continuity}</p>`
  );
}
