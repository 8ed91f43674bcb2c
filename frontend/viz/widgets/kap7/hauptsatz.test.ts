import { expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { areaAt, areaTable, hauptsatzReadout, paddedRange } from './hauptsatz';

const fn = (text: string) => compileFormula(text);

test.each([
  // formula, x, F(x) to 4 decimals (the trapezoidal table), f(x)
  ['sin(x)', 2.5, '1,8011', '0,5985'],
  ['sin(x)', Math.PI, '2', '0'],
  // x − 1: F(1) = −1/2 is the minimum, F(2) = 0 (the red and green areas cancel)
  ['x - 1', 1, '−0,5', '0'],
  ['x - 1', 2, '0', '1'],
  ['2x - x^2', 3, '0', '−3'],
  ['e^(-x^2)', 6, '0,8862', '0'],
])('%s at x = %d: F = %s, slope f(x) = %s', (text, x, F, slope) => {
  const html = hauptsatzReadout(fn(text), areaTable(fn(text)), x);
  expect(html).toContain(`F(x) = ∫₀ˣ f(t) dt = <b class="c-green">${F}</b>`);
  expect(html).toContain(`Steigung von F bei x = <b>${slope}</b> = f(x)`);
});

test('the readout word for word at the start', () => {
  expect(hauptsatzReadout(fn('sin(x)'), areaTable(fn('sin(x)')), 2.5)).toBe(
    '<p>x = 2,5: &nbsp; F(x) = ∫₀ˣ f(t) dt = <b class="c-green">1,8011</b> &nbsp; (grün zählt positiv, rot negativ)</p>' +
      '<p>Steigung von F bei x = <b>0,5985</b> = f(x): Das ist der Hauptsatz F′ = f.</p>',
  );
});

test('F is read at the nearest grid point and held to [0, 6]', () => {
  const table = areaTable(fn('1'));
  expect([areaAt(table, 0.004), areaAt(table, 0.006), areaAt(table, -1), areaAt(table, 9)]).toEqual(
    [0, expect.closeTo(0.01, 12), 0, expect.closeTo(6, 12)],
  );
});

test('a gap in f leaves F unknown from there on, and the ranges skip what is not finite', () => {
  const table = areaTable(fn('sqrt(3 - x)'));
  expect([areaAt(table, 3), areaAt(table, 4)]).toEqual([expect.closeTo(2 * Math.sqrt(3), 2), NaN]);
  expect(hauptsatzReadout(fn('sqrt(3 - x)'), table, 4)).toContain('<b class="c-green">–</b>');
  expect(paddedRange([NaN, -2, Infinity, 1])).toEqual([-2.1, 1.1]);
});
