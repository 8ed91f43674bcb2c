import { describe, expect, test } from 'vitest';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import type { Pt } from '$lib/viz';
import {
  START_POINTS,
  canAdd,
  coefficients,
  dividedDifferences,
  newtonEval,
  newtonReadout,
  newtonTable,
  sharedX,
} from './newton-interpolation';

describe('the scheme of divided differences', () => {
  test('the start points: columns, coefficients, and p through every point', () => {
    const columns = dividedDifferences(START_POINTS);
    expect(columns.slice(0, 3)).toEqual([
      [1, 3, 2, 5],
      [2, -1, 3],
      [-1.5, 2],
    ]);
    expect(columns[3][0]).toBeCloseTo(7 / 6, 14);
    const b = coefficients(columns);
    for (const [x, y] of START_POINTS) expect(newtonEval(START_POINTS, b, x)).toBeCloseTo(y, 12);
  });

  test.each([
    // points, p at 0,5
    [
      [
        [0, 0],
        [1, 1],
      ],
      0.5,
    ],
    [
      [
        [-1, 1],
        [0, 0],
        [1, 1],
      ],
      0.25,
    ],
    [
      [
        [2, 8],
        [-1, -1],
        [0, 0],
        [1, 1],
      ],
      0.125,
    ], // x³, points in any order
  ] as [Pt[], number][])('through %j', (points, at) => {
    const b = coefficients(dividedDifferences(points));
    expect(newtonEval(points, b, 0.5)).toBeCloseTo(at, 12);
  });
});

describe('which points may join', () => {
  test('a new x only, and at most seven points; two points on one x are found', () => {
    expect(canAdd(START_POINTS, 4)).toBe(true);
    expect(canAdd(START_POINTS, 2)).toBe(false);
    const seven: Pt[] = [0, 1, 2, 3, 4, 5, 6].map((x) => [x, 0]);
    expect(canAdd(seven, 7)).toBe(false);
    expect(sharedX(START_POINTS)).toBe(false);
    expect(
      sharedX([
        [0, 1],
        [1, 2],
        [1, 3],
      ]),
    ).toBe(true);
  });
});

describe('the readout and the table', () => {
  test('at the start', () => {
    expect(readoutLines(newtonReadout(START_POINTS))).toEqual([
      'Koeffizienten (gelb, oberste Schräge): b₀ = 1, b₁ = 2, b₂ = −1,5, b₃ = 1,167',
      'p(x) = 1 + 2x − 1,5x(x − 1) + 1,167x(x − 1)(x − 2)',
      '4 Punkte, Grad ≤ 3. Ein neuer Punkt fügt nur einen Summanden hinzu.',
    ]);
  });

  test('negative abscissae are written (x + |xₖ|); every "+ −" becomes "− "', () => {
    const points: Pt[] = [
      [-1.5, 2],
      [0.25, -1],
      [2, 0],
    ];
    expect(readoutLines(newtonReadout(points))[1]).toBe(
      'p(x) = 2 − 1,714(x + 1,5) + 0,653(x + 1,5)(x − 0,25)',
    );
  });

  test('two points on one x: only the error', () => {
    expect(
      newtonReadout([
        [1, 0],
        [1, 2],
      ]),
    ).toBe(
      '<p><span class="pill bad">Zwei Punkte haben dasselbe x. Dann gibt es kein Interpolationspolynom.</span></p>',
    );
  });

  test('the scheme of three points: 5 rows, the upper diagonal marked', () => {
    const points: Pt[] = [
      [0, 1],
      [1, 3],
      [2, 2],
    ];
    expect(newtonTable(points)).toBe(
      '<table class="grid"><tr><th>xₖ</th><th>yₖ</th><th>1. Diff.</th><th>2. Diff.</th></tr>' +
        '<tr><td>0</td><td class="hl">1</td><td></td><td></td></tr>' +
        '<tr><td></td><td></td><td class="hl">2</td><td></td></tr>' +
        '<tr><td>1</td><td>3</td><td></td><td class="hl">−1,5</td></tr>' +
        '<tr><td></td><td></td><td>−1</td><td></td></tr>' +
        '<tr><td>2</td><td>2</td><td></td><td></td></tr>' +
        '</table>',
    );
  });
});
