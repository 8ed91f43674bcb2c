import { describe, expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { isSingular, newtonReadout, newtonRun, newtonTable } from './newton2d';

const fn = (text: string) => compileFormula(text, ['x', 'y']);
const circleAndLine = [fn('x^2 + y^2 - 4'), fn('x - y')] as const;
const parabolas = [fn('x^2 - y - 1'), fn('y^2 - x - 1')] as const;

describe('"Kreis und Gerade" from (2,5; 0,5)', () => {
  test('four steps: ‖f‖ ≈ 2,57e-7, not yet converged', () => {
    const run = newtonRun(...circleAndLine, [2.5, 0.5], 4);
    expect(run.points).toHaveLength(5);
    expect(newtonReadout(run, 4)).toBe(
      '<p><span class="pill warn">noch nicht konvergiert, ‖f‖ = 2,57e-7 mehr Schritte probieren</span></p>',
    );
  });

  test('five steps: the intersection (√2; √2)', () => {
    expect(newtonReadout(newtonRun(...circleAndLine, [2.5, 0.5], 5), 5)).toBe(
      '<p><span class="pill ok">Schnittpunkt gefunden: (1,414214; 1,414214)</span></p>',
    );
  });

  test('the table: the start is k = 0, eight decimals, the norm in exponential form', () => {
    const html = newtonTable(newtonRun(...circleAndLine, [2.5, 0.5], 1));
    expect(html).toBe(
      '<table class="grid"><tr><th>k</th><th>x⁽ᵏ⁾</th><th>y⁽ᵏ⁾</th><th>‖f(x⁽ᵏ⁾)‖</th></tr>' +
        '<tr><td>0</td><td>2,5</td><td>0,5</td><td>3,20e+0</td></tr>' +
        '<tr><td>1</td><td>1,75</td><td>1,75</td><td>2,12e+0</td></tr></table>',
    );
  });
});

test.each([
  // system, start: the Jacobian is singular there (exactly, or only within the accuracy)
  ['Kreis und Gerade', circleAndLine, [1, -1]],
  ['Kreis und Gerade', circleAndLine, [0, 0]],
  // det J = 4xy − 1 vanishes on xy = 1/4, where the differences leave a remainder of 1e-10
  ['zwei Parabeln', parabolas, [0.25, 1]],
  ['zwei Parabeln', parabolas, [0.5, 0.5]],
] as const)('%s from %j: the bad pill and a table of one row', (_, [f1, f2], start) => {
  const run = newtonRun(f1, f2, start, 4);
  expect(run.points).toEqual([start]);
  expect(newtonReadout(run, 4)).toBe(
    '<p><span class="pill bad">Jacobi-Matrix singulär: Abbruch.</span></p>',
  );
  expect(newtonTable(run).match(/<tr>/g)).toHaveLength(2);
});

test('a step into a region without values stops there, and the table shows "–"', () => {
  const run = newtonRun(fn('sqrt(x) - 1'), fn('y'), [4, 0], 3);
  expect(newtonReadout(run, 3)).toContain('pill bad');
  expect(newtonTable(run)).not.toMatch(/NaN|Infinity/);
});

test('singular: zero, not finite, or zero within the accuracy of the entries', () => {
  expect(isSingular([2, -2, 1, -1])).toBe(true);
  expect(isSingular([NaN, 1, 1, 1])).toBe(true);
  expect(isSingular([0.5, -1, -1, 2 + 1e-10])).toBe(true);
  expect(isSingular([1e-7, 0, 0, 1e-4])).toBe(false);
  expect(isSingular([2, 1, 1, 1])).toBe(false);
});
