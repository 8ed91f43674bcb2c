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
