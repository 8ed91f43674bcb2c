import { describe, expect, test } from 'vitest';
import {
  mat2Apply,
  mat2Blend,
  mat2Det,
  mat2Eigen,
  mat2Inverse,
  mat2Mul,
  mat2Solve,
  rank2Rows,
  type Mat2,
} from './mat2';

const A: Mat2 = [
  [1, 4],
  [2, 3],
];

test('products, inverse and solving agree', () => {
  expect(mat2Apply(A, [1, 1])).toEqual([5, 5]);
  expect(mat2Det(A)).toBe(-5);
  const inv = mat2Inverse(A)!;
  expect(
    mat2Mul(A, inv)
      .flat()
      .map((x) => Math.round(x * 1e12) / 1e12),
  ).toEqual([1, 0, 0, 1]);
  expect(
    mat2Solve(
      [
        [1, 1],
        [1, 2],
      ],
      [1, 2],
    ),
  ).toEqual([0, 1]);
  expect(
    mat2Solve(
      [
        [1, 2],
        [2, 4],
      ],
      [1, 2],
    ),
  ).toBeNull();
  expect(
    mat2Inverse([
      [1, 2],
      [0.5, 1],
    ]),
  ).toBeNull();
  expect(mat2Blend(A, 0)).toEqual([
    [1, 0],
    [0, 1],
  ]);
  expect(mat2Blend(A, 1)).toEqual(A);
});

test.each([
  [
    [
      [1, 1, 1],
      [1, 2, 2],
    ],
    2,
  ],
  [
    [
      [1, 2, 3],
      [2, 4, 6],
    ],
    1,
  ],
  [
    [
      [1, 2, 1],
      [2, 4, 4],
    ],
    2,
  ], // inconsistent system: (A|b) has rank 2
  [
    [
      [0, 0],
      [0, 0],
    ],
    0,
  ],
])('rank2Rows(%j) = %d', (rows, want) => {
  expect(rank2Rows(rows as [number[], number[]])).toBe(want);
});

describe('mat2Eigen', () => {
  test('real eigenvalues with eigenvectors that A only stretches', () => {
    const e = mat2Eigen(A);
    if (e.kind !== 'real') throw new Error('expected real');
    expect(e.values).toEqual([5, -1]);
    e.vectors.forEach((v, i) => {
      const Av = mat2Apply(A, v);
      expect(Av[0] * v[1] - Av[1] * v[0]).toBeCloseTo(0, 12);
      expect(Av[0]).toBeCloseTo(e.values[i] * v[0], 12);
    });
    expect(e.scalar).toBe(false);
  });
  test('a rotation has complex eigenvalues', () => {
    expect(
      mat2Eigen([
        [0, -1],
        [1, 0],
      ]),
    ).toEqual({ kind: 'complex', re: 0, im: 1 });
  });
  test('λI, a diagonal and a shear', () => {
    expect(
      mat2Eigen([
        [2, 0],
        [0, 2],
      ]),
    ).toMatchObject({ kind: 'real', values: [2, 2], scalar: true });
    expect(
      mat2Eigen([
        [2, 0],
        [0, 0.5],
      ]),
    ).toMatchObject({
      values: [2, 0.5],
      vectors: [
        [1, 0],
        [0, 1],
      ],
    });
    expect(
      mat2Eigen([
        [1, 1],
        [0, 1],
      ]),
    ).toMatchObject({
      values: [1, 1],
      vectors: [
        [1, 0],
        [1, 0],
      ],
      scalar: false,
    });
  });
});
