import { expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { riemannReadout, riemannSums, riemannView } from './riemann';

const fn = (text: string) => compileFormula(text);
const WARNING = '<p><span class="pill warn">Bitte a &lt; b wählen.</span></p>';

test('x² on [0, 2] with 6 strips: 55/27 < 8/3 < 91/27, and the readout word for word', () => {
  const { lower, upper, integral, h, strips } = riemannSums(fn('x^2'), 0, 2, 6);
  expect([lower, upper, integral, h]).toEqual([
    expect.closeTo(55 / 27, 12),
    expect.closeTo(91 / 27, 12),
    expect.closeTo(8 / 3, 12),
    expect.closeTo(1 / 3, 15),
  ]);
  expect(strips[5]).toEqual({
    x0: expect.closeTo(5 / 3, 12),
    x1: expect.closeTo(2, 12),
    lo: expect.closeTo(25 / 9, 12),
    hi: expect.closeTo(4, 12),
  });
  expect(riemannReadout(fn('x^2'), 0, 2, 6)).toBe(
    '<p><span class="c-ink">Untersumme s = <b>2,03704</b></span> &nbsp; ≤ &nbsp; ' +
      'Integral ≈ <b class="c-green">2,66667</b> &nbsp; ≤ &nbsp; ' +
      '<span class="c-red">Obersumme S = <b>3,37037</b></span></p>' +
      '<p>S − s = 1,33333 (rote Streifen), Streifenbreite h = 0,3333</p>',
  );
});

test.each([
  // formula, a, b, n, S − s text, what else the readout says
  ['x^2', 0, 2, 60, 'S − s = 0,13333', 'Integral ≈ <b class="c-green">2,66667</b>'],
  // not monotone: the middle strip's supremum is the inner maximum 1, not a value at its ends
  ['sin(x)', 0, 3.1416, 5, 'S − s = 1,22589', 'Obersumme S = <b>2,56209</b>'],
  ['x^3 - 2x', -1, 2, 6, 'Streifenbreite h = 0,5', 'Integral ≈ <b class="c-green">0,75</b>'],
  // a strip that meets a point without value: the sums are unknown, never NaN
  ['sqrt(x)', -1, 4, 5, 'S − s = –', 'Untersumme s = <b>–</b>'],
])('%s on [%d, %d] with %d strips: "%s"', (text, a, b, n, gap, other) => {
  const html = riemannReadout(fn(text), a, b, n);
  expect(html).toContain(gap);
  expect(html).toContain(other);
});

test('b ≤ a: the warning stands alone, whatever f is', () => {
  expect(riemannReadout(fn('x^2'), 2, 2, 6)).toBe(WARNING);
  expect(riemannReadout(fn('x^2'), 3, 1, 6)).toBe(WARNING);
});

test('the chart shows [a, b] with a tenth either side and keeps the axis in view', () => {
  expect(riemannView(fn('x^2'), 0, 2)).toEqual([
    -0.2,
    2.2,
    0,
    expect.closeTo(2.2 ** 2 * 1.05 + 0.01),
  ]);
  const [, , y0, y1] = riemannView(fn('x - 5'), 0, 2);
  expect([y0, y1]).toEqual([-5.2, 0.01]);
  // values without number (√ of negatives, a pole) do not stretch the scale
  expect(riemannView(fn('1/x'), -1, 1).every(Number.isFinite)).toBe(true);
});
