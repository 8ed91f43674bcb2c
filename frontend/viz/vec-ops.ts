// Vector arithmetic on plain number lists.

export type Vec = readonly number[];

export const vecOps = {
  add: (a: Vec, b: Vec): number[] => a.map((x, i) => x + b[i]),
  sub: (a: Vec, b: Vec): number[] => a.map((x, i) => x - b[i]),
  mul: (a: Vec, k: number): number[] => a.map((x) => x * k),
  dot: (a: Vec, b: Vec): number => a.reduce((s, x, i) => s + x * b[i], 0),
  norm: (a: Vec): number => Math.hypot(...a),
  cross: (a: Vec, b: Vec): number[] => [
    a[1] * b[2] - a[2] * b[1],
    a[2] * b[0] - a[0] * b[2],
    a[0] * b[1] - a[1] * b[0],
  ],
  det2: (a: Vec, b: Vec): number => a[0] * b[1] - a[1] * b[0],
};
