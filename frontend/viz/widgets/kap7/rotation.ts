// Solids of revolution about the first axis: the wire model of the surface, its volume
// π∫ f² dx and its lateral surface 2π∫ f·√(1 + f′²) dx.
import { derivative, formatNumber as f, simpson, type Pt3 } from '$lib/viz';

type Fn = (x: number) => number;

export interface Solid {
  label: string;
  f: Fn;
  a: number;
  b: number;
  comparison: string;
}

export const SOLIDS: readonly Solid[] = [
  { label: 'Zylinder: f = 1 auf [0, 2]', f: () => 1, a: 0, b: 2, comparison: 'πr²h = 2π ≈ 6,283' },
  {
    label: 'Kegel: f = x/2 auf [0, 2]',
    f: (x) => x / 2,
    a: 0,
    b: 2,
    comparison: '⅓πr²h = 2π/3 ≈ 2,094 (ein Drittel des Zylinders)',
  },
  {
    label: 'Kugel: f = √(4 − x²) auf [−2, 2]',
    f: (x) => Math.sqrt(Math.max(0, 4 - x * x)),
    a: -2,
    b: 2,
    comparison: '⁴⁄₃πr³ = 32π/3 ≈ 33,51; Oberfläche 4πr² ≈ 50,27',
  },
  {
    label: 'Paraboloid: f = √x auf [0, 3]',
    f: (x) => Math.sqrt(x),
    a: 0,
    b: 3,
    comparison: 'π∫x dx = 4,5π ≈ 14,137',
  },
  {
    label: 'Trichter: f = 1/x auf [0,5; 3]',
    f: (x) => 1 / x,
    a: 0.5,
    b: 3,
    comparison: 'π∫1/x² dx = π(2 − 1/3) ≈ 5,236',
  },
];

/** The ends of the surface integral move inwards by this, so the slope stays finite at a rim. */
const RIM = 1e-4;

export function volume({ f: g, a, b }: Solid): number {
  return Math.PI * simpson((x) => g(x) ** 2, a, b, 2000);
}

export function lateralSurface({ f: g, a, b }: Solid): number {
  return (
    2 *
    Math.PI *
    simpson((x) => g(x) * Math.sqrt(1 + derivative(g, x) ** 2), a + RIM, b - RIM, 4000)
  );
}

/** The surface point over x at the angle φ, the solid centred on the first axis. */
export function surfacePoint({ f: g, a, b }: Solid, x: number, phi: number): Pt3 {
  const r = g(x);
  return [x - (a + b) / 2, r * Math.cos(phi), r * Math.sin(phi)];
}

/** The wire model: 15 rings of 48 segments, 16 meridians of 40, then the generating curve. */
export function wireModel(s: Solid): { lattice: Pt3[][]; curve: Pt3[] } {
  const along = (n: number) => Array.from({ length: n + 1 }, (_, i) => s.a + ((s.b - s.a) * i) / n);
  const around = (n: number) => Array.from({ length: n + 1 }, (_, j) => (2 * Math.PI * j) / n);
  const rings = along(14).map((x) => around(48).map((phi) => surfacePoint(s, x, phi)));
  const meridians = around(16)
    .slice(0, 16)
    .map((phi) => along(40).map((x) => surfacePoint(s, x, phi)));
  return {
    lattice: [...rings, ...meridians],
    curve: along(60).map((x) => surfacePoint(s, x, Math.PI / 2)),
  };
}

export function rotationReadout(s: Solid): string {
  return [
    `<p>Volumen V = π∫ f(x)² dx = <b class="c-green">${f(volume(s), 4)}</b></p>`,
    `<p>Mantelfläche M = 2π∫ f·√(1 + f′²) dx ≈ <b>${f(lateralSurface(s), 3)}</b></p>`,
    `<p class="c-muted">Formel zum Vergleich: ${s.comparison}</p>`,
  ].join('');
}
