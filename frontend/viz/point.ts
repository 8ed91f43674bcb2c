// Points and vectors of the plane and of space: the one coordinate type every view and widget
// uses, the origin, the tolerance below which a length or product counts as zero, and the
// vector operations, which keep the type they are given (a plane point stays a plane point).

/** A point or vector of the plane, [x, y]. */
export type Pt = readonly [number, number];
/** A point or vector of space, [x₁, x₂, x₃]. */
export type Pt3 = readonly [number, number, number];
type Vector = Pt | Pt3;

export const ORIGIN: Pt = [0, 0];
export const ORIGIN3: Pt3 = [0, 0, 0];

/**
 * Below this a length, determinant, scalar product or coordinate counts as zero: far above
 * the rounding noise of the snapped values widgets compute with, far below anything drawn.
 */
export const EPS = 1e-9;

const map = <V extends Vector>(v: V, fn: (x: number, i: number) => number): V =>
  v.map(fn) as unknown as V;

export const vecOps = {
  add: <V extends Vector>(a: V, b: V): V => map(a, (x, i) => x + b[i]),
  sub: <V extends Vector>(a: V, b: V): V => map(a, (x, i) => x - b[i]),
  mul: <V extends Vector>(a: V, k: number): V => map(a, (x) => x * k),
  dot: (a: Vector, b: Vector): number => a.reduce((s, x, i) => s + x * b[i], 0),
  norm: (a: Vector): number => Math.hypot(...a),
  cross: (a: Pt3, b: Pt3): Pt3 => [
    a[1] * b[2] - a[2] * b[1],
    a[2] * b[0] - a[0] * b[2],
    a[0] * b[1] - a[1] * b[0],
  ],
  /** a₀·b₁ − a₁·b₀: twice the signed area of the triangle 0, a, b. */
  det2: (a: Pt, b: Pt): number => a[0] * b[1] - a[1] * b[0],
};
