// Green's theorem and Gauß's theorem in the plane for five vector fields on the unit square or a
// movable circle: circulation and flux along the boundary against the double integrals of
// rot f and div f over the region.
import { formatNumber as f, simpson, simpson2D, type Pt } from '$lib/viz';

type Field2 = (x: number, y: number) => Pt;

export const FIELDS: readonly { label: string; F: Field2 }[] = [
  { label: '(−2xy, x) (Skript Green)', F: (x, y) => [-2 * x * y, x] },
  { label: '(2xy, x) (Skript Gauß)', F: (x, y) => [2 * x * y, x] },
  { label: '(−y, x) (Wirbel)', F: (x, y) => [-y, x] },
  { label: '(x, y) (Quelle)', F: (x, y) => [x, y] },
  { label: '(x², xy)', F: (x, y) => [x * x, x * y] },
];

export type Region = 'square' | 'circle';
export type Background = 'rot' | 'div';

export interface GreenGaussState {
  field: number;
  region: Region;
  show: Background;
  M: Pt;
  r: number;
}

const H = 1e-5;

/** rot f = ∂f₂/∂x − ∂f₁/∂y by central differences. */
export function rot(F: Field2, x: number, y: number): number {
  return (F(x + H, y)[1] - F(x - H, y)[1] - F(x, y + H)[0] + F(x, y - H)[0]) / (2 * H);
}

/** div f = ∂f₁/∂x + ∂f₂/∂y by central differences. */
export function div(F: Field2, x: number, y: number): number {
  return (F(x + H, y)[0] - F(x - H, y)[0] + F(x, y + H)[1] - F(x, y - H)[1]) / (2 * H);
}

/**
 * rot f or div f as the background shows it: rounded to 1e-9, so that the difference quotients'
 * rounding noise does not scatter cells of one value over two contour bands.
 */
export function strengthAt(show: Background, F: Field2, x: number, y: number): number {
  return Math.round((show === 'rot' ? rot(F, x, y) : div(F, x, y)) * 1e9) / 1e9;
}

const backgrounds = new Map<string, (x: number, y: number) => number>();

/**
 * The background's function of one field and kind, always the same function for the same pair:
 * the heat map keeps its picture while only the circle is dragged.
 */
export function background(show: Background, field: number): (x: number, y: number) => number {
  const key = `${show} ${field}`;
  let fn = backgrounds.get(key);
  if (!fn) {
    const { F } = FIELDS[field];
    fn = (x, y) => strengthAt(show, F, x, y);
    backgrounds.set(key, fn);
  }
  return fn;
}

/** The square's edges, anticlockwise: point at t ∈ [0, 1], tangent d, outward normal n. */
const SQUARE_EDGES: { at: (t: number) => Pt; d: Pt; n: Pt }[] = [
  { at: (t) => [t, 0], d: [1, 0], n: [0, -1] },
  { at: (t) => [1, t], d: [0, 1], n: [1, 0] },
  { at: (t) => [1 - t, 1], d: [-1, 0], n: [0, 1] },
  { at: (t) => [0, 1 - t], d: [0, -1], n: [-1, 0] },
];

export const UNIT_SQUARE: readonly Pt[] = [
  [0, 0],
  [1, 0],
  [1, 1],
  [0, 1],
];

export interface TheoremSides {
  circulation: number;
  flux: number;
  rot: number;
  div: number;
}

export function theoremSides({ field, region, M, r }: GreenGaussState): TheoremSides {
  const { F } = FIELDS[field];
  const g = {
    rot: (x: number, y: number) => rot(F, x, y),
    div: (x: number, y: number) => div(F, x, y),
  };
  if (region === 'square') {
    const along = (pick: (v: Pt, e: (typeof SQUARE_EDGES)[number]) => number) =>
      SQUARE_EDGES.reduce((sum, e) => sum + simpson((t) => pick(F(...e.at(t)), e), 0, 1, 200), 0);
    return {
      circulation: along((v, e) => v[0] * e.d[0] + v[1] * e.d[1]),
      flux: along((v, e) => v[0] * e.n[0] + v[1] * e.n[1]),
      rot: simpson2D(g.rot, 0, 1, 0, 1, 40),
      div: simpson2D(g.div, 0, 1, 0, 1, 40),
    };
  }
  const boundary = (pick: (v: Pt, c: number, s: number) => number) =>
    simpson(
      (th) => {
        const [c, s] = [Math.cos(th), Math.sin(th)];
        return r * pick(F(M[0] + r * c, M[1] + r * s), c, s);
      },
      0,
      2 * Math.PI,
      800,
    );
  const disc = (h: (x: number, y: number) => number) =>
    simpson(
      (rho) =>
        simpson(
          (th) => h(M[0] + rho * Math.cos(th), M[1] + rho * Math.sin(th)) * rho,
          0,
          2 * Math.PI,
          60,
        ),
      0,
      r,
      40,
    );
  return {
    circulation: boundary((v, c, s) => -v[0] * s + v[1] * c),
    flux: boundary((v, c, s) => v[0] * c + v[1] * s),
    rot: disc(g.rot),
    div: disc(g.div),
  };
}

export function greenGaussReadout(state: GreenGaussState): string {
  const s = theoremSides(state);
  const background = state.show === 'rot' ? 'rot f (Wirbelstärke)' : 'div f (Quellstärke)';
  return [
    `<p><b>Green:</b> ∮ f · ds = <b>${f(s.circulation, 4)}</b> &nbsp; = &nbsp; ∬ rot f dA = <b>${f(s.rot, 4)}</b></p>`,
    `<p><b>Gauß:</b> ∮ f · eₙ ds = <b>${f(s.flux, 4)}</b> &nbsp; = &nbsp; ∬ div f dA = <b>${f(s.div, 4)}</b></p>`,
    `<p class="c-muted">Hintergrund: ${background}, rot = positiv, blau = negativ.</p>`,
  ].join('');
}
