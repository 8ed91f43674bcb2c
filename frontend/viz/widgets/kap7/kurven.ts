// Plane curves in parameter form: the point at a parameter value, its speed, tangent and
// curvature with the osculating circle, the arc length so far and in total, and for closed
// curves the enclosed area by Leibniz's sector formula.
import { derivative, formatNumber as f, secondDerivative, simpson, type Pt } from '$lib/viz';

type Fn = (t: number) => number;

export interface PlaneCurve {
  label: string;
  x: Fn;
  y: Fn;
  t0: number;
  t1: number;
  closed: boolean;
  view: { span: number; cx: number; cy: number };
  note: string;
}

const TAU = 2 * Math.PI;
const polar = (r: Fn): Pick<PlaneCurve, 'x' | 'y'> => ({
  x: (t) => r(t) * Math.cos(t),
  y: (t) => r(t) * Math.sin(t),
});

export const CURVES: readonly PlaneCurve[] = [
  {
    label: 'Kreis, r = 2',
    x: (t) => 2 * Math.cos(t),
    y: (t) => 2 * Math.sin(t),
    t0: 0,
    t1: TAU,
    closed: true,
    view: { span: 7, cx: 0, cy: 0 },
    note: 'Umfang 4π ≈ 12,566, Fläche 4π, Krümmung überall 1/2',
  },
  {
    label: 'Ellipse, a = 3, b = 1,5',
    x: (t) => 3 * Math.cos(t),
    y: (t) => 1.5 * Math.sin(t),
    t0: 0,
    t1: TAU,
    closed: true,
    view: { span: 8, cx: 0, cy: 0 },
    note: 'Fläche πab = 4,5π ≈ 14,137',
  },
  {
    label: 'Kardioide r = 1 + cos φ',
    ...polar((t) => 1 + Math.cos(t)),
    t0: 0,
    t1: TAU,
    closed: true,
    view: { span: 4.5, cx: 0.8, cy: 0 },
    note: 'Länge 8, Fläche 3π/2 ≈ 4,712 (Polarform: A = ½∫r² dφ)',
  },
  {
    label: 'Spirale r = 0,3 φ',
    ...polar((t) => 0.3 * t),
    t0: 0,
    t1: 2 * TAU,
    closed: false,
    view: { span: 9, cx: 0, cy: 0 },
    note: 'archimedische Spirale',
  },
  {
    label: 'Zykloide',
    x: (t) => t - Math.sin(t),
    y: (t) => 1 - Math.cos(t),
    t0: 0,
    t1: TAU,
    closed: false,
    view: { span: 8, cx: 3.14, cy: 1 },
    note: 'Bogenlänge eines Bogens: 8',
  },
];

/** The osculating circle is drawn only for curvatures in this range. */
export const CIRCLE_CURVATURE = { min: 1e-6, max: 50 } as const;
/**
 * Below this share of the curve's mean speed the point stands still (a cusp): direction and
 * curvature are not defined there, and the difference quotients would only divide noise.
 */
const STANDSTILL = 1e-6;

export interface CurvePoint {
  t: number;
  p: Pt;
  /** (x′, y′) and its length, the speed. */
  d: Pt;
  speed: number;
  /** κ, or null where the speed vanishes. */
  kappa: number | null;
  lengthSoFar: number;
  length: number;
  /** The enclosed area of a closed curve, else null. */
  area: number | null;
}

const speedOf = (c: PlaneCurve) => (s: number) =>
  Math.hypot(derivative(c.x, s), derivative(c.y, s));

const totals = new Map<PlaneCurve, { length: number; area: number | null }>();

/** The total length and, for a closed curve, the area: the same for every parameter value. */
function curveTotals(c: PlaneCurve): { length: number; area: number | null } {
  let found = totals.get(c);
  if (!found) {
    const sector = (s: number) => c.x(s) * derivative(c.y, s) - derivative(c.x, s) * c.y(s);
    found = {
      length: simpson(speedOf(c), c.t0, c.t1, 2000),
      area: c.closed ? simpson(sector, c.t0, c.t1, 2000) / 2 : null,
    };
    totals.set(c, found);
  }
  return found;
}

export function curvePoint(c: PlaneCurve, slider: number): CurvePoint {
  const t = c.t0 + (c.t1 - c.t0) * slider;
  const d: Pt = [derivative(c.x, t), derivative(c.y, t)];
  const speed = Math.hypot(...d);
  const { length, area } = curveTotals(c);
  const still = speed < STANDSTILL * (length / (c.t1 - c.t0));
  const [xx, yy] = [secondDerivative(c.x, t), secondDerivative(c.y, t)];
  return {
    t,
    p: [c.x(t), c.y(t)],
    d,
    speed,
    kappa: still ? null : (d[0] * yy - xx * d[1]) / speed ** 3,
    lengthSoFar: simpson(speedOf(c), c.t0, t, 400),
    length,
    area,
  };
}

/** Centre and radius of the osculating circle, where one is drawn. */
export function osculatingCircle(q: CurvePoint): { centre: Pt; radius: number } | null {
  const { kappa, d, speed, p } = q;
  if (kappa === null) return null;
  const k = Math.abs(kappa);
  if (!(k > CIRCLE_CURVATURE.min && k < CIRCLE_CURVATURE.max)) return null;
  return {
    centre: [p[0] - d[1] / speed / kappa, p[1] + d[0] / speed / kappa],
    radius: 1 / k,
  };
}

export function kurvenReadout(c: PlaneCurve, q: CurvePoint): string {
  const { kappa } = q;
  const curvature =
    kappa === null
      ? 'Krümmung κ = (x′y″ − x″y′)/|v|³ ist hier nicht definiert: Der Punkt steht still (Spitze der Kurve).'
      : `Krümmung κ = (x′y″ − x″y′)/|v|³ = <b>${f(kappa, 4)}</b>` +
        (Math.abs(kappa) > CIRCLE_CURVATURE.min
          ? `, Krümmungsradius ${f(1 / Math.abs(kappa), 4)}`
          : ' (Gerade)');
  const parts = [
    `<p>t = ${f(q.t, 3)}: Punkt (${f(q.p[0], 3)}; ${f(q.p[1], 3)}), Geschwindigkeit |(x′, y′)| = ${f(q.speed, 3)}</p>`,
    `<p class="c-green">Bogenlänge bis hier: ${f(q.lengthSoFar, 4)} &nbsp; gesamt: <b>${f(q.length, 4)}</b></p>`,
    `<p class="c-violet">${curvature}</p>`,
  ];
  if (q.area !== null) parts.push(`<p>Fläche A = ½∫(x y′ − x′ y) dt = <b>${f(q.area, 4)}</b></p>`);
  parts.push(`<p class="c-muted">${c.note}</p>`);
  return parts.join('');
}
