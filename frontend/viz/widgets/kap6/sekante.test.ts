import { describe, expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { sekanteReadout, sekanteTable, showsSecant, slopesAt } from './sekante';

const fn = (text: string) => compileFormula(text);

describe('the readout', () => {
  test('start: x² at x₀ = 1 with h = 1,5', () => {
    expect(sekanteReadout(fn('x^2'), 1, 1.5)).toBe(
      '<p class="c-red">Sekante: (f(x₀ + h) − f(x₀))/h = (6,25 − 1) / 1,5 = <b>3,5</b></p>' +
        '<p class="c-green">Tangente: f′(1) ≈ <b>2</b>, &nbsp; t(x) = 1 + 2·(x − 1)</p>',
    );
  });

  test('abs(x) at 0: not differentiable, slopes −1 and 1 from the sides', () => {
    expect(sekanteReadout(fn('abs(x)'), 0, 1.5)).toBe(
      '<p class="c-red">Sekante: (f(x₀ + h) − f(x₀))/h = (1,5 − 0) / 1,5 = <b>1</b></p>' +
        '<p><span class="pill bad">nicht differenzierbar in x₀ = 0</span> Steigung von links −1, von rechts 1</p>',
    );
  });

  test.each([
    // formula, x₀, h, readout
    [
      'x^3 - x',
      0.5,
      -0.5,
      '<p class="c-red">Sekante: (f(x₀ + h) − f(x₀))/h = (0 − (−0,375)) / (−0,5) = <b>−0,75</b></p>' +
        '<p class="c-green">Tangente: f′(0,5) ≈ <b>−0,25</b>, &nbsp; t(x) = −0,375 − 0,25·(x − 0,5)</p>',
    ],
    // a tangent through a negative x₀, and at 0 the factor is x itself
    [
      'x^2',
      -1,
      0,
      '<p class="c-green">Tangente: f′(−1) ≈ <b>−2</b>, &nbsp; t(x) = 1 − 2·(x + 1)</p>',
    ],
    [
      'sin(x)',
      0,
      0.0005,
      '<p class="c-green">Tangente: f′(0) ≈ <b>1</b>, &nbsp; t(x) = 0 + 1·x</p>',
    ],
    // outside the domain: no value, no secant, no slopes
    [
      'sqrt(x)',
      -1,
      1.5,
      '<p><span class="pill bad">nicht differenzierbar in x₀ = −1</span> Steigung von links –, von rechts –</p>',
    ],
    [
      'sqrt(x)',
      0,
      1,
      '<p class="c-red">Sekante: (f(x₀ + h) − f(x₀))/h = (1 − 0) / 1 = <b>1</b></p>' +
        '<p><span class="pill bad">nicht differenzierbar in x₀ = 0</span> Steigung von links –, von rechts 1000</p>',
    ],
  ])('%s at x₀ = %d with h = %d', (text, x0, h, html) => {
    expect(sekanteReadout(fn(text), x0, h)).toBe(html);
  });

  test('h between −0,001 and 0,001: no secant, the tangent stays', () => {
    for (const h of [0, 0.0009, -0.0009]) {
      expect(showsSecant(fn('x^2'), 1, h)).toBe(false);
      expect(sekanteReadout(fn('x^2'), 1, h)).toMatch(/^<p class="c-green">Tangente/);
    }
    expect(showsSecant(fn('x^2'), 1, -0.001)).toBe(true);
  });
});

test('the table: 2 + h from the right and 2 − h from the left for x² at 1', () => {
  expect(sekanteTable(fn('x^2'), 1)).toBe(
    '<table class="grid">' +
      '<tr><th>h</th><th>1</th><th>0,1</th><th>0,01</th><th>0,001</th><th>→ 0</th></tr>' +
      '<tr><th>von rechts</th><td>3</td><td>2,1</td><td>2,01</td><td>2,001</td><td class="hl">2</td></tr>' +
      '<tr><th>von links (−h)</th><td>1</td><td>1,9</td><td>1,99</td><td>1,999</td><td class="hl">2</td></tr>' +
      '</table>',
  );
});

test('one-sided slopes agree within 0,001·(1 + |right|)', () => {
  expect(slopesAt(fn('x^2'), 1).differentiable).toBe(true);
  expect(slopesAt(fn('abs(x)'), 0).differentiable).toBe(false);
  expect(slopesAt(fn('x^(1/3)'), 0).differentiable).toBe(false);
});
