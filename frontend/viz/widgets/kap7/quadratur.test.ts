import { describe, expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import {
  errorTable,
  panels,
  quadraturReadout,
  reference,
  simpsonPanels,
  trapezoid,
} from './quadratur';

const fn = (text: string) => compileFormula(text);
const PI = 3.14159265;

describe('the rules count panels: N trapezoids, or N Simpson arcs on 2N + 1 points', () => {
  test.each([
    // formula, a, b, N, T(N), Σ(N)
    ['sin(x)', 0, PI, 1, 0, (2 * Math.PI) / 3],
    ['sin(x)', 0, PI, 2, Math.PI / 2, 2.00456],
    ['sin(x)', 0, PI, 4, 1.89612, 2.000269],
    ['x^3', 0, 2, 1, 8, 4],
    ['e^x', 0, 1, 1, (1 + Math.E) / 2, (1 + 4 * Math.exp(0.5) + Math.E) / 6],
  ])('%s on [%d, %d], N = %d: T = %d, Σ = %d', (text, a, b, N, t, s) => {
    expect(trapezoid(fn(text), a, b, N)).toBeCloseTo(t, 5);
    expect(simpsonPanels(fn(text), a, b, N)).toBeCloseTo(s, 5);
  });

  test('the reference is exact to eight decimals where the exact value is known', () => {
    expect(reference(fn('1/(1 + x^2)'), 0, 1)).toBeCloseTo(Math.PI / 4, 9);
    expect(reference(fn('e^x'), 0, 1)).toBeCloseTo(Math.E - 1, 9);
  });
});

test('the readout of the start, and of Simpson with one arc (π/6 · 4)', () => {
  expect(quadraturReadout(fn('sin(x)'), 0, PI, 2)).toBe(
    '<p>exakt ≈ <b>2</b> &nbsp; Trapez (N = 2): 1,57079633 &nbsp; Simpson (N = 2): 2,00455975</p>',
  );
  expect(quadraturReadout(fn('sin(x)'), 0, PI, 1)).toContain('Simpson (N = 1): 2,0943951</p>');
});

test('the error table: doubling N divides the errors by about 4 and 16', () => {
  const html = errorTable(fn('sin(x)'), 0, PI);
  const rows = [...html.matchAll(/<tr><th>(.*?)<\/th>(.*?)<\/tr>/g)].map((m) => [
    m[1],
    [...m[2].matchAll(/<t[dh]>(.*?)<\/t[dh]>/g)].map((c) => c[1]),
  ]);
  expect(rows[0]).toEqual(['N', ['1', '2', '4', '8', '16']]);
  const [, trapez] = rows[1] as [string, string[]];
  const [, simpson] = rows[2] as [string, string[]];
  expect([rows[1][0], trapez[0], trapez[1]]).toEqual(['Fehler Trapez', '2,00e+0', '4,29e-1']);
  const errors = (cells: string[]) => cells.map((c) => Number(c.replace(',', '.')));
  const ratios = (xs: number[]) => xs.slice(1).map((x, i) => xs[i] / x);
  for (const r of ratios(errors(trapez)).slice(1)) expect(r).toBeCloseTo(4, 0);
  for (const r of ratios(errors(simpson)).slice(1)) expect(Math.abs(r - 16)).toBeLessThan(1.5);
  expect(html).toMatch(/<p class="c-muted">Bei Verdopplung von N: .*\(für glatte f\)\.<\/p>$/);
});

test('b ≤ a: the warning replaces the values, and the table is empty', () => {
  expect(quadraturReadout(fn('sin(x)'), 1, 1, 2)).toBe(
    '<p><span class="pill warn">Bitte a &lt; b wählen.</span></p>',
  );
  expect(errorTable(fn('sin(x)'), 2, 1)).toBe('');
});

test('panels: trapezoids under the chords, Simpson arcs through their three nodes', () => {
  const trap = panels(fn('x^2'), 0, 2, 2, 'trapez');
  expect(trap.shapes[1]).toEqual([
    [1, 0],
    [2, 0],
    [2, 4],
    [1, 1],
  ]);
  expect(trap.nodes).toEqual([]);
  // the parabola through the nodes of x² is x² itself
  const arcs = panels(fn('x^2'), 0, 2, 1, 'simpson');
  expect(arcs.nodes).toEqual([
    [0, 0],
    [1, 1],
    [2, 4],
  ]);
  for (const [x, y] of arcs.shapes[0].slice(1, -1)) expect(y).toBeCloseTo(x * x, 12);
  // a node without value leaves its panel out, the others stay
  expect(panels(fn('sqrt(x)'), -1, 1, 2, 'simpson').shapes).toHaveLength(1);
});

test('the fine reference is computed once for readout and table, and kept while N changes', () => {
  let calls = 0;
  const f = (x: number) => (calls++, Math.sin(x));
  quadraturReadout(f, 0, 1, 2);
  errorTable(f, 0, 1);
  quadraturReadout(f, 0, 1, 3);
  // 20001 for the reference, the rules' own points for N = 2, 3 and the table's N = 1 … 16
  expect(calls).toBeLessThan(20001 + 200);
  quadraturReadout(f, 0, 2, 3);
  expect(calls).toBeGreaterThan(40000);
});
