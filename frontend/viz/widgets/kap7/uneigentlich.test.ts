import { describe, expect, test } from 'vitest';
import { boundText, integralValue, power, uneigentlichReadout } from './uneigentlich';

describe('∫₁^b dx/xᵖ with b = 10^(3τ)', () => {
  test('p = 2 with the bound at 1: b = 1000, the value 0,999 against the limit 1', () => {
    expect(boundText('inf', 1)).toBe('b = 1000');
    expect(uneigentlichReadout('inf', 2, 1)).toBe(
      '<p>∫₁^b dx/x^p = <b class="c-green">0,999</b></p>' +
        '<p><span class="pill ok">konvergent: ∫₁^∞ = 1/(p − 1) = <b>1</b></span></p>',
    );
  });

  test('p = 1: ln b, divergent, and the sentence on ln x', () => {
    expect(integralValue('inf', 1, 1)).toBeCloseTo(Math.log(1000), 12);
    expect(uneigentlichReadout('inf', 1, 1)).toBe(
      '<p>∫₁^b dx/x^p = <b class="c-green">6,90776</b></p>' +
        '<p><span class="pill bad">divergent: Die Fläche wächst unbegrenzt.</span></p>' +
        '<p class="c-muted">p = 1 ist genau die Grenze: ∫ dx/x = ln x, und ln wächst ohne Schranke.</p>',
    );
  });

  test.each([
    // τ, bound text
    [0, 'b = 1'],
    [0.3, 'b = 7,94'],
    [0.4, 'b = 16'],
    [0.9, 'b = 501'],
  ])('τ = %d shows %s', (tau, text) => expect(boundText('inf', tau)).toBe(text));
});

describe('∫_ε^1 dx/xᵖ with ε = 10^(−4τ)', () => {
  test('p = 0,5 converges to 2; p = 2 diverges at the pole', () => {
    expect(uneigentlichReadout('pol', 0.5, 1)).toContain(
      '<span class="pill ok">konvergent: ∫₀¹ = 1/(1 − p) = <b>2</b></span>',
    );
    expect(uneigentlichReadout('pol', 0.5, 1)).toContain('<b class="c-green">1,98</b>');
    expect(uneigentlichReadout('pol', 2, 1)).toContain(
      '<span class="pill bad">divergent: Die Fläche am Pol ist unendlich.</span>',
    );
  });

  test('p = 1: −ln ε, the bad pill and the sentence', () => {
    const html = uneigentlichReadout('pol', 1, 1);
    expect(html).toContain('<b class="c-green">9,21034</b>');
    expect(html).toContain('pill bad');
    expect(html).toContain('p = 1 ist genau die Grenze');
  });

  test.each([
    [1, 'ε = 1,0e-4'],
    [0.6, 'ε = 4,0e-3'],
    [0.5, 'ε = 0,01'],
    [0.4, 'ε = 0,025'],
    [0, 'ε = 1'],
  ])('τ = %d shows %s', (tau, text) => expect(boundText('pol', tau)).toBe(text));
});

test('1/xᵖ has no value at 0 and left of it', () => {
  expect([power(2)(0.5), power(2)(0), power(0.5)(-1)]).toEqual([4, NaN, NaN]);
});
