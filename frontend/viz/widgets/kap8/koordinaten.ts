// A point in spherical or cylindrical coordinates and the volume element at it: the coordinate
// box of side d = 0,35 in every coordinate, its edges as curves in space, its exact volume and
// the approximation r² sin ψ · d³ (r · d³).
import { formatNumber as f, type Pt3 } from '$lib/viz';

export type CoordinateMode = 'kugel' | 'zyl';

export interface KoordinatenState {
  mode: CoordinateMode;
  r: number;
  /** φ in degrees. */
  phi: number;
  /** ψ in degrees (spherical) or z (cylindrical). */
  s: number;
}

/** The element's side in every coordinate: 0.35 in r and z, 0.35 rad in the angles. */
export const STEP = 0.35;
const STEP_DEG = (STEP * 180) / Math.PI;
const RAD = Math.PI / 180;
/** Each edge of the element is drawn as this many straight pieces. */
const EDGE_PIECES = 8;

/** The third slider in each mode: range, step and start value. */
export const THIRD_SLIDER: Record<
  CoordinateMode,
  { min: number; max: number; step: number; value: number }
> = {
  kugel: { min: 5, max: 175, step: 1, value: 60 },
  zyl: { min: -2, max: 2, step: 0.05, value: 0.5 },
};

/** The point of the coordinates (r, φ in radians, ψ in degrees or z). */
export function toPoint(mode: CoordinateMode, r: number, phiRad: number, s: number): Pt3 {
  if (mode === 'zyl') return [r * Math.cos(phiRad), r * Math.sin(phiRad), s];
  const psi = s * RAD;
  return [
    r * Math.cos(phiRad) * Math.sin(psi),
    r * Math.sin(phiRad) * Math.sin(psi),
    r * Math.cos(psi),
  ];
}

export function pointOf({ mode, r, phi, s }: KoordinatenState): Pt3 {
  return toPoint(mode, r, phi * RAD, s);
}

type Interval = readonly [number, number];

/**
 * The coordinate box of the element: [r, r + d] × [φ, φ + d] × the third interval. ψ only runs
 * from 0° to 180°, so near the lower pole the box reaches from ψ back to ψ − d instead of past
 * 180°, where cos ψ − cos(ψ + d) would turn negative: the point stays a corner of the element.
 */
export function elementBox({ mode, r, phi, s }: KoordinatenState): {
  r: Interval;
  phi: Interval;
  third: Interval;
} {
  const third: Interval =
    mode === 'zyl' ? [s, s + STEP] : s + STEP_DEG <= 180 ? [s, s + STEP_DEG] : [s - STEP_DEG, s];
  return { r: [r, r + STEP], phi: [phi * RAD, phi * RAD + STEP], third };
}

/** The exact volume of the element and the approximation by the volume factor times d³. */
export function elementVolume(state: KoordinatenState): { exact: number; approx: number } {
  const { r, third } = elementBox(state);
  const [r0, r1] = r;
  const d3 = STEP ** 3;
  if (state.mode === 'zyl')
    return { exact: ((r1 ** 2 - r0 ** 2) / 2) * STEP ** 2, approx: state.r * d3 };
  const [p0, p1] = third;
  return {
    exact: ((r1 ** 3 - r0 ** 3) / 3) * STEP * (Math.cos(p0 * RAD) - Math.cos(p1 * RAD)),
    approx: state.r ** 2 * Math.sin(state.s * RAD) * d3,
  };
}

/** The element's 12 edges, each a polyline of mapped points along a straight coordinate edge. */
export function elementEdges(state: KoordinatenState): Pt3[][] {
  const box = elementBox(state);
  const ranges = [box.r, box.phi, box.third];
  const edges: Pt3[][] = [];
  // an edge runs along one coordinate k with the two others at one of their ends each
  for (let k = 0; k < 3; k++) {
    const [i, j] = [0, 1, 2].filter((c) => c !== k);
    for (const a of ranges[i])
      for (const b of ranges[j]) {
        const edge: Pt3[] = [];
        for (let n = 0; n <= EDGE_PIECES; n++) {
          const c = [0, 0, 0];
          c[i] = a;
          c[j] = b;
          c[k] = ranges[k][0] + ((ranges[k][1] - ranges[k][0]) * n) / EDGE_PIECES;
          edge.push(toPoint(state.mode, c[0], c[1], c[2]));
        }
        edges.push(edge);
      }
  }
  return edges;
}

export function koordinatenReadout(state: KoordinatenState): string {
  const [x, y, z] = pointOf(state);
  const { exact, approx } = elementVolume(state);
  const kugel = state.mode === 'kugel';
  const factor = kugel ? 'r² sin ψ' : 'r';
  return [
    `<p>Punkt (x; y; z) = (${f(x, 3)}; ${f(y, 3)}; ${f(z, 3)})</p>`,
    kugel
      ? '<p>x = r cos φ sin ψ, y = r sin φ sin ψ, z = r cos ψ</p>'
      : '<p>x = r cos φ, y = r sin φ, z = z</p>',
    `<p class="c-green">Volumenelement mit dr = dφ = ${kugel ? 'dψ' : 'dz'} = 0,35: ${factor} · d³ ≈ <b>${f(approx, 4)}</b> &nbsp; (exakt ${f(exact, 4)})</p>`,
    `<p class="c-muted">Bei gleichen Schrittweiten ist das grüne Stück weiter außen größer: Darum steht ${factor} im Integral.</p>`,
  ].join('');
}
