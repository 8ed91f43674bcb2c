// Double integrals over a normal region a ≤ x ≤ b, g₁(x) ≤ y ≤ g₂(x): the inner integral at a
// strip and the double integral as an iterated Simpson integral, with the examples of the course.
import { formatNumber as f, simpson } from '$lib/viz';
import { pill } from '$lib/viz/pill';

type Fn = (x: number) => number;
type Fn2 = (x: number, y: number) => number;

export interface NormalbereichPreset {
  label: string;
  g1: string;
  g2: string;
  f: string;
  a: number;
  b: number;
  view: { cx: number; cy: number; span: number };
  exact: string;
}

export const PRESETS: readonly NormalbereichPreset[] = [
  {
    label: 'Skript 1: Fläche 2/π + 9',
    g1: '2x^2 - 14x + 25',
    g2: '5 + sin(pi x)',
    f: '1',
    a: 2,
    b: 5,
    // the whole region, 0,5 ≤ y ≤ 6, on the 4 : 3 canvas
    view: { cx: 3.5, cy: 3.3, span: 8 },
    exact: '2/π + 9 ≈ 9,6366',
  },
  {
    label: 'Skript 2: Fläche 2 + 3π − π²/8',
    g1: 'x/4',
    g2: 'sin(x - 4) + 4',
    f: '1',
    a: 4,
    b: 7.14159265,
    view: { cx: 5.5, cy: 3, span: 7 },
    exact: '2 + 3π − π²/8 ≈ 10,1911',
  },
  {
    label: 'Rechteck [1,2]×[2,4], f = xy',
    g1: '2',
    g2: '4',
    f: 'x y',
    a: 1,
    b: 2,
    view: { cx: 1.5, cy: 3, span: 5 },
    exact: '9 (Fubini)',
  },
  {
    label: 'Einheitskreis, f = 1',
    g1: '-sqrt(1 - x^2)',
    g2: 'sqrt(1 - x^2)',
    f: '1',
    a: -1,
    b: 1,
    view: { cx: 0, cy: 0, span: 3.2 },
    exact: 'π ≈ 3,1416',
  },
  {
    label: 'Dreieck, f = x + y',
    g1: '0',
    g2: 'x',
    f: 'x + y',
    a: 0,
    b: 2,
    view: { cx: 1, cy: 1, span: 4 },
    exact: '4',
  },
];

export interface NormalbereichState {
  g1: Fn;
  g2: Fn;
  f: Fn2;
  a: number;
  b: number;
  /** The strip's place in [a, b] as a share from 0 to 1. */
  strip: number;
  /** The exact value of the chosen example; null once a formula was typed. */
  exact: string | null;
}

/** Whether [a, b] holds more than a point (false for b ≤ a). */
export const isRegion = ({ a, b }: { a: number; b: number }) => b > a;

export const stripAt = ({ a, b, strip }: NormalbereichState) => a + (b - a) * strip;

/** F(x) = ∫ f(x, y) dy from g₁(x) to g₂(x), 80 intervals. */
export function innerIntegral(s: NormalbereichState, x: number): number {
  return simpson((y) => s.f(x, y), s.g1(x), s.g2(x), 80);
}

/** ∬ f dA = ∫ F(x) dx from a to b, 200 intervals. */
export function doubleIntegral(s: NormalbereichState): number {
  return simpson((x) => innerIntegral(s, x), s.a, s.b, 200);
}

export function normalbereichReadout(s: NormalbereichState): string {
  // an empty interval has no region: no strip and no integral of an earlier [a, b] stay up
  if (!isRegion(s)) return `<p>${pill('warn', 'Bitte a &lt; b wählen.')}</p>`;
  const x = stripAt(s);
  const parts = [
    `<p>Normalbereich: ${f(s.a)} ≤ x ≤ ${f(s.b)}, &nbsp; <span class="c-red">g₁(x)</span> ≤ y ≤ <span class="c-ink">g₂(x)</span></p>`,
    `<p class="c-green">inneres Integral bei x = ${f(x, 3)}: ∫ f(x, y) dy von ${f(s.g1(x), 3)} bis ${f(s.g2(x), 3)} = <b>${f(innerIntegral(s, x), 4)}</b></p>`,
    `<p class="big">∬ f dA = ∫ (∫ f dy) dx ≈ ${f(doubleIntegral(s), 4)}</p>`,
  ];
  if (s.exact) parts.push(`<p class="c-muted">exakt: ${s.exact}</p>`);
  return parts.join('');
}
