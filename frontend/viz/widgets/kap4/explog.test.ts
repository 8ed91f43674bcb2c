import { describe, expect, test } from 'vitest';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import {
  baseKind,
  baseText,
  explogReadout,
  inRange,
  logarithm,
  pointLabels,
  power,
} from './explog';

test.each([
  [2, 'ok'],
  [0.2, 'ok'],
  [Math.E, 'ok'],
  [1, 'one'],
  [1 + 1e-12, 'one'],
  [0, 'nonpositive'],
  [-2, 'nonpositive'],
  [NaN, 'nonpositive'],
])('the base %d is %s', (b, kind) => {
  expect(baseKind(b)).toBe(kind);
});

describe('the readout', () => {
  test('at the start (b = 2, x = 1,5)', () => {
    expect(explogReadout(2, 1.5)).toBe(
      '<p><span class="pill ok">b &gt; 1: streng monoton wachsend</span></p>' +
        '<p class="c-ink">b^x = e^(x·ln b) = e^(1,5·0,693) = 2,8284</p>' +
        '<p class="c-red">log_b(2,828) = ln(2,828) / ln(2) = 1,04 / 0,693 = 1,5</p>' +
        '<p>Beispiel Produktregel: log_b(2·4) = log_b 2 + log_b 4 = 1 + 2 = 3</p>',
    );
    expect(pointLabels(2, 1.5)).toEqual({ point: '2^1,5 = 2,828', mirror: 'log 2,828 = 1,5' });
  });

  test('b = e: ln b = 1; b below 1 falls', () => {
    expect(baseText(Math.E)).toBe('b = e ≈ 2,718');
    expect(baseText(2.72)).toBe('b = 2,72');
    expect(readoutLines(explogReadout(Math.E, 1))[1]).toBe('b^x = e^(x·ln b) = e^(1·1) = 2,7183');
    const falling = readoutLines(explogReadout(0.5, 2));
    expect(falling[0]).toBe('0 < b < 1: streng monoton fallend');
    expect(falling[3]).toBe('Beispiel Produktregel: log_b(2·4) = log_b 2 + log_b 4 = −1 + −2 = −3');
  });

  test('bases that are not allowed say why, and nothing is computed with them', () => {
    expect(explogReadout(1, 1.5)).toBe(
      '<p><span class="pill warn">b = 1: 1ˣ = 1 ist konstant und nicht umkehrbar. Deshalb ist b = 1 als Basis verboten.</span></p>',
    );
    for (const b of [0, -1.5]) {
      expect(readoutLines(explogReadout(b, 1.5))).toEqual([
        'b ≤ 0: bˣ ist nicht für jedes reelle x erklärt, zum Beispiel ist (−1)^0,5 keine reelle Zahl. Deshalb muss die Basis positiv sein.',
      ]);
      expect([power(b, 0.5), logarithm(b, 2)]).toEqual([NaN, NaN]);
    }
    expect(logarithm(1, 2)).toBeNaN(); // never a division by ln 1 = 0
  });
});

test('the curves and the point', () => {
  expect(power(2, 3)).toBeCloseTo(8, 12);
  expect(logarithm(2, 8)).toBeCloseTo(3, 12);
  expect([logarithm(2, 0), logarithm(2, -1)]).toEqual([NaN, NaN]);
  expect([inRange(-5), inRange(4), inRange(0.7)]).toEqual([-3, 3, 0.7]);
});
