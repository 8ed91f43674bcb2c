import { describe, expect, test } from 'vitest';
import {
  derivative,
  factorial,
  findRoots,
  gradientAndHessian,
  partialDerivatives,
  secondDerivative,
  simpson,
  simpson2D,
} from './numerics';

describe('simpson', () => {
  test.each([
    ['x²', (x: number) => x * x, 0, 3, undefined, 9],
    ['cubic with n = 2', (x: number) => x ** 3 - 2 * x + 1, -1, 2, 2, 3.75 - 3 + 3],
    ['cubic with odd n = 3 (raised to 4)', (x: number) => 4 * x ** 3, 0, 2, 3, 16],
    ['reversed limits change the sign', (x: number) => x * x, 3, 0, undefined, -9],
    ['sin over a period', Math.sin, 0, Math.PI, undefined, 2],
  ])('%s', (_name, f, a, b, n, want) => {
    expect(simpson(f, a, b, n)).toBeCloseTo(want, 9);
  });

  test('odd n uses one more interval', () => {
    const calls: number[] = [];
    simpson((x) => (calls.push(x), x), 0, 1, 3);
    expect(calls.length).toBe(5);
  });

  test('2D: (n + 1)² evaluations, exact for a polynomial of low degree', () => {
    let calls = 0;
    const v = simpson2D((x, y) => (calls++, x * y * y), 0, 2, 0, 3);
    expect(v).toBeCloseTo(2 * 9, 9);
    expect(calls).toBe(61 * 61);
  });
});

test('derivatives by central differences', () => {
  expect(derivative(Math.sin, 1)).toBeCloseTo(Math.cos(1), 8);
  expect(secondDerivative((x) => x ** 3, 2)).toBeCloseTo(12, 4);
});

describe('findRoots', () => {
  const cases: [string, (x: number) => number, number, number, number[]][] = [
    ['±√2', (x) => x * x - 2, -3, 3, [-Math.SQRT2, Math.SQRT2]],
    ['x² touches at a sample', (x) => x * x, -3, 3, [0]],
    ['(x − 0.1)² reported at the nearest sample', (x) => (x - 0.1) ** 2, -3, 3, [0.0975]],
    ['pole of 1/x', (x) => 1 / x, -1, 1, []],
    ['pole of tan', Math.tan, 1, 2, []],
    ['zero exactly at b', (x) => x, -1, 0, [0]],
    ['zero exactly at a', (x) => x, 0, 1, [0]],
    ['two zeros closer than a spacing count once', (x) => (x - 1) * (x - 1.001), 0, 3, [1]],
    ['nothing where f is NaN', (x) => Math.log(x), -2, -1, []],
  ];
  test.each(cases)('%s', (name, f, a, b, want) => {
    const roots = findRoots(f, a, b);
    expect(roots.length).toBe(want.length);
    // the twin zeros are reported once, anywhere between them
    roots.forEach((r, i) => expect(r).toBeCloseTo(want[i], name.startsWith('two') ? 2 : 5));
  });
});

test.each([
  // f, point, gradient, Hessian (f_xx, f_xy, f_yy)
  ['x² + 2xy', (x: number, y: number) => x * x + 2 * x * y, [1, 1], [4, 2], [2, 2, 0]],
  ['x³ − 3x + y²', (x: number, y: number) => x ** 3 - 3 * x + y * y, [1, 0], [0, 0], [6, 0, 2]],
  ['sin x cos y', (x: number, y: number) => Math.sin(x) * Math.cos(y), [0, 0], [1, 0], [0, 0, 0]],
])('%s at %j: gradient %j, Hessian %j', (_name, f, [x, y], gradient, hessian) => {
  const both = gradientAndHessian(f, x, y);
  both.gradient.forEach((v, i) => expect(v).toBeCloseTo(gradient[i], 6));
  both.hessian.forEach((v, i) => expect(v).toBeCloseTo(hessian[i], 5));
  partialDerivatives(f, x, y).forEach((v, i) => expect(v).toBeCloseTo(gradient[i], 8));
});

test('k! as a product, with 0! = 1! = 1', () => {
  expect([factorial(0), factorial(1), factorial(5)]).toEqual([1, 1, 120]);
});
