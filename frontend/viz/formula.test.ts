import { describe, expect, test } from 'vitest';
import { compileFormula, tokenizeFormula, MAX_NESTING } from './formula';

const E = Math.E;
const PI = Math.PI;

describe('compileFormula values', () => {
  // input, variables, [arguments, expected value] at two or three points
  const cases: [string, string[], [number[], number][]][] = [
    [
      'x^2 sin(x)',
      ['x'],
      [
        [[1], Math.sin(1)],
        [[2], 4 * Math.sin(2)],
      ],
    ],
    [
      '2x',
      ['x'],
      [
        [[3], 6],
        [[-1], -2],
      ],
    ],
    [
      'e^(-x^2)',
      ['x'],
      [
        [[0], 1],
        [[1], 1 / E],
        [[2], Math.exp(-4)],
      ],
    ],
    [
      'X²',
      ['x'],
      [
        [[3], 9],
        [[-2], 4],
      ],
    ],
    ['3·x', ['x'], [[[2], 6]]],
    ['3×x', ['x'], [[[2], 6]]],
    ['\u2212x', ['x'], [[[2], -2]]],
    ['2,5x', ['x'], [[[2], 5]]],
    ['.5x + 3.', ['x'], [[[2], 4]]],
    ['-x^2', ['x'], [[[3], -9]]],
    ['-2^2', ['x'], [[[0], -4]]],
    [
      '2^-x',
      ['x'],
      [
        [[1], 0.5],
        [[2], 0.25],
      ],
    ],
    ['x^2^3', ['x'], [[[2], 256]]],
    ['2 -x', ['x'], [[[5], -3]]],
    [
      '(x+1)(x-1)',
      ['x'],
      [
        [[3], 8],
        [[0], -1],
      ],
    ],
    ['2x^2', ['x'], [[[3], 18]]],
    ['sin(x)^2', ['x'], [[[1], Math.sin(1) ** 2]]],
    ['sin x^2', ['x'], [[[2], Math.sin(4)]]],
    ['sin 2x', ['x'], [[[3], Math.sin(2) * 3]]],
    ['8/2/2', ['x'], [[[0], 2]]],
    ['8/2*2', ['x'], [[[0], 8]]],
    ['Sin(x) + SIN(x)', ['x'], [[[1], 2 * Math.sin(1)]]],
    ['ln(-1)', ['x'], [[[0], NaN]]],
    [
      '1/x',
      ['x'],
      [
        [[0], Infinity],
        [[-0.5], -2],
      ],
    ],
    ['xy', ['x', 'y'], [[[2, 3], 6]]],
    [
      'x^2 + 2xy',
      ['x', 'y'],
      [
        [[1, 2], 5],
        [[3, -1], 3],
      ],
    ],
    [
      'xy^2',
      ['x', 'y'],
      [
        [[2, 3], 18],
        [[3, 2], 12],
      ],
    ],
    ['2pix^2', ['x'], [[[1], 2 * PI]]],
    ['cot(x) + lg(100) + sgn(-3) + wurzel(9)', ['x'], [[[1], 1 / Math.tan(1) + 2 - 1 + 3]]],
    ['floor(x) + ceil(x) + abs(-x)', ['x'], [[[2.5], 2 + 3 + 2.5]]],
    ['arcsin(1) + acos(1) + atan(1)', ['x'], [[[0], PI / 2 + 0 + PI / 4]]],
  ];
  test.each(cases)('%s', (text, vars, points) => {
    const f = compileFormula(text, vars);
    for (const [args, want] of points) {
      if (Number.isNaN(want)) expect(f(...args)).toBeNaN();
      else expect(f(...args)).toBeCloseTo(want, 12);
    }
  });
});

describe('name splitting', () => {
  // the run, variables, arguments, the product it stands for
  const cases: [string, string[], number[], number][] = [
    ['pix', ['x'], [2], PI * 2],
    ['exy', ['x', 'y'], [2, 3], E * 6],
    ['ex', ['x'], [2], E * 2],
    ['xe', ['x'], [2], 2 * E],
    ['xsin(x)', ['x'], [2], 2 * Math.sin(2)],
    ['sin 2x', ['x'], [3], Math.sin(2) * 3],
    ['\u2212x^2', ['x'], [3], -9],
    ['exp(1)', ['x'], [0], E],
    ['πx', ['x'], [1], PI],
  ];
  test.each(cases)('%s', (text, vars, args, want) => {
    expect(compileFormula(text, vars)(...args)).toBeCloseTo(want, 12);
  });
});

describe('compileFormula errors', () => {
  const cases: [string, string[], string][] = [
    ['sinx', ['x'], 'Nach sin fehlt eine Klammer'],
    ['sin(x', ['x'], 'Schließende Klammer fehlt'],
    ['(x+1', ['x'], 'Schließende Klammer fehlt'],
    ['x)', ['x'], 'Unerwartetes „)“'],
    ['*2', ['x'], 'Unerwartetes „*“'],
    ['y', ['x'], 'Unbekannter Name „y“'],
    ['xq', ['x'], 'Unbekannter Name „q“'],
    ['ä', ['x'], 'Unbekanntes Zeichen „ä“'],
    ['x = 2', ['x'], 'Unbekanntes Zeichen „=“'],
    ['   ', ['x'], 'Bitte eine Formel eingeben'],
    ['', ['x'], 'Bitte eine Formel eingeben'],
    ['x+', ['x'], 'Formel endet unerwartet'],
    ['2*(', ['x'], 'Formel endet unerwartet'],
    ['sin', ['x'], 'Formel endet unerwartet'],
  ];
  test.each(cases)('%s', (text, vars, message) => {
    expect(() => compileFormula(text, vars)).toThrow(message);
  });

  test('deep nesting gives a German message, not a stack overflow', () => {
    for (const text of [
      '('.repeat(20000) + 'x' + ')'.repeat(20000),
      '-'.repeat(50000) + 'x',
      'x^'.repeat(30000) + '2',
      'sin '.repeat(20000) + 'x',
    ]) {
      expect(() => compileFormula(text)).toThrow('Formel ist zu tief verschachtelt');
    }
  });

  test('nesting up to the limit and long flat chains still compile and evaluate', () => {
    const nested = '('.repeat(MAX_NESTING - 1) + 'x' + ')'.repeat(MAX_NESTING - 1);
    expect(compileFormula(nested)(3)).toBe(3);
    expect(compileFormula(Array(50000).fill('1').join('+'))(0)).toBe(50000);
    expect(compileFormula('1' + '/1'.repeat(50000))(0)).toBe(1);
  });
});

test('tokens carry kind and value, names lower-cased', () => {
  expect(tokenizeFormula('2,5Sin(x)^2')).toEqual([
    { t: 'num', v: 2.5 },
    { t: 'id', v: 'sin' },
    { t: 'op', v: '(' },
    { t: 'id', v: 'x' },
    { t: 'op', v: ')' },
    { t: 'op', v: '^' },
    { t: 'num', v: 2 },
  ]);
});

describe('compiled closures give the values of the plain operations, to the last bit', () => {
  const { sin, cos, pow, log, sqrt, exp, abs, floor, ceil, sign, tan } = Math;
  type Fn = (x: number, y: number, z: number) => number;

  // every shape of operands of + − · / (a closure, a variable, a constant on either side)
  const operands: Record<string, [string, Fn][]> = {
    closure: [
      ['sin(x)', (x) => sin(x)],
      ['cos(y)', (_, y) => cos(y)],
    ],
    variable: [
      ['x', (x) => x],
      ['y', (_, y) => y],
    ],
    constant: [
      ['2,5', () => 2.5],
      ['3', () => 3],
    ],
  };
  const ops: [string, (a: number, b: number) => number][] = [
    ['+', (a, b) => a + b],
    ['-', (a, b) => a - b],
    ['*', (a, b) => a * b],
    ['/', (a, b) => a / b],
  ];
  const shapes: [string, Fn][] = ops.flatMap(([op, apply]) =>
    Object.values(operands).flatMap((lefts) =>
      Object.values(operands).map((rights): [string, Fn] => {
        const [lt, lf] = lefts[0];
        const [rt, rf] = rights[1];
        return [`(${lt}) ${op} (${rt})`, (x, y, z) => apply(lf(x, y, z), rf(x, y, z))];
      }),
    ),
  );

  const cases: [string, Fn][] = [
    ...shapes,
    // powers: squares are one multiplication, every other power stays Math.pow
    ['x^2', (x) => pow(x, 2)],
    ['(x + y)^2', (x, y) => pow(x + y, 2)],
    ['sin(x)^2 * y', (x, y) => pow(sin(x), 2) * y],
    ['x^3', (x) => pow(x, 3)],
    ['(x - y)^3', (x, y) => pow(x - y, 3)],
    ['2^x', (x) => pow(2, x)],
    ['x^y', (x, y) => pow(x, y)],
    ['(x + 1)^(y/2)', (x, y) => pow(x + 1, y / 2)],
    ['x^-1 + y^0,5', (x, y) => pow(x, -1) + pow(y, 0.5)],
    ['y^x^2', (x, y) => pow(y, pow(x, 2))],
    ['x e^(-x^2 - y^2)', (x, y) => x * pow(Math.E, -pow(x, 2) - pow(y, 2))],
    // signs and functions, of a variable, of a closure and of a constant
    ['-x - -(x*y) + --y', (x, y) => -x - -(x * y) + -(-y)],
    ['-0 * x + -x^2', (x) => -0 * x + -pow(x, 2)],
    ['sqrt(y) + ln(x*y) + abs(-3)', (x, y) => sqrt(y) + log(x * y) + abs(-3)],
    ['floor(x) + ceil(y) + sgn(x - y)', (x, y) => floor(x) + ceil(y) + sign(x - y)],
    ['cot(0) + x', (x) => 1 / tan(0) + x],
    ['sin(cos(x)^3) y', (x, y) => sin(pow(cos(x), 3)) * y],
    // constants folded while compiling, with the operations evaluation would do
    ['2pi x + e^2 y', (x, y) => 2 * Math.PI * x + pow(Math.E, 2) * y],
    [
      '1/0 + 0/0 * x + (-8)^(1/3) + 2^-1074 y',
      (x, y) => 1 / 0 + (0 / 0) * x + pow(-8, 1 / 3) + pow(2, -1074) * y,
    ],
    // parts in one variable that remember their values
    ['x^3 - 3x + y^2', (x, y) => pow(x, 3) - 3 * x + pow(y, 2)],
    // (a letter run is one product: 4xy is 4·(x·y))
    ['x^4 + y^4 - 4xy', (x, y) => pow(x, 4) + pow(y, 4) - 4 * (x * y)],
    ['sin(x) cos(y)', (x, y) => sin(x) * cos(y)],
    ['1/y^3 + x', (x, y) => 1 / pow(y, 3) + x],
    ['ln(y) x + exp(x) + exp(y) + exp(x)', (x, y) => log(y) * x + exp(x) + exp(y) + exp(x)],
    [
      '(x^2 + y^2 - 1)^3 - x^2 y^3',
      (x, y) => pow(pow(x, 2) + pow(y, 2) - 1, 3) - pow(x, 2) * pow(y, 3),
    ],
    ['1/((x-2)^2 + (y-1)^2 + 1)', (x, y) => 1 / (pow(x - 2, 2) + pow(y - 1, 2) + 1)],
    // long chains loop; their leading constants are folded first
    [
      '1 + 2 - 3 + x - y*2 + sin(x) - y^3 + x/y - 4 + x - 5 + cos(y)',
      (x, y) => 1 + 2 - 3 + x - y * 2 + sin(x) - pow(y, 3) + x / y - 4 + x - 5 + cos(y),
    ],
    [
      'x y sin(y) x^3 / y * 2 x / 3 y x',
      (x, y) => ((((x * y * sin(y) * pow(x, 3)) / y) * 2 * x) / 3) * y * x,
    ],
    // three variables: the arguments come as a list
    ['x y z + sin(z)^3 - x^3', (x, y, z) => x * y * z + pow(sin(z), 3) - pow(x, 3)],
  ];

  let seed = 20261219;
  const random = () => ((seed = (seed * 48271) % 2147483647) - 1) / 2147483646;
  const edgeValues = [0, -0, NaN, Infinity, -Infinity, 1, -1, 5e-324, 1e308, -2.5];
  const h = 1e-4;
  // the orders in which widgets evaluate: a heat map by rows and by columns, difference
  // stencils, points of any size, edge values in every pairing, and arguments closer than
  // the tables of remembered values tell apart
  const grid = Array.from({ length: 30 }, (_, k) => -3 + (6 * (k + 0.5)) / 30);
  const sequences: [string, number[][]][] = [
    ['rows', grid.flatMap((y) => grid.map((x) => [x, y, x - y]))],
    ['columns', grid.flatMap((x) => grid.map((y) => [x, y, y]))],
    [
      'stencils',
      Array.from({ length: 200 }, () => [random() * 6 - 3, random() * 6 - 3]).flatMap(([x, y]) =>
        [
          [x, y],
          [x + h, y],
          [x - h, y],
          [x, y + h],
          [x, y - h],
          [x + h, y + h],
          [x + h, y - h],
          [x - h, y + h],
          [x - h, y - h],
        ].map(([a, b]) => [a, b, a]),
      ),
    ],
    [
      'any size',
      Array.from({ length: 2000 }, () =>
        [0, 1, 2].map(() => (random() - 0.5) * 10 ** Math.floor(random() * 40 - 20)),
      ),
    ],
    [
      'edge values',
      edgeValues.flatMap((x) =>
        edgeValues.flatMap((y) => [
          [x, y, y],
          [y, x, x],
        ]),
      ),
    ],
    [
      'close',
      Array.from({ length: 400 }, (_, k) => [1 + (k % 7) * 2 ** -40, 2 - (k % 5) * 2 ** -45, k]),
    ],
  ];

  test.each(cases)('%s', (text, plain) => {
    const vars = text.includes('z') ? ['x', 'y', 'z'] : ['x', 'y'];
    const f = compileFormula(text, vars);
    const wrong: string[] = [];
    for (const [name, points] of sequences) {
      for (const [x, y, z] of points) {
        const got = vars.length === 3 ? f(x, y, z) : f(x, y);
        const want = plain(x, y, z);
        if (!Object.is(got, want)) wrong.push(`${name} (${x}, ${y}, ${z}): ${got} ≠ ${want}`);
      }
    }
    expect(wrong.slice(0, 5)).toEqual([]);
  });
});
