import { describe, expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import {
  doubleIntegral,
  innerIntegral,
  normalbereichReadout,
  PRESETS,
  type NormalbereichState,
} from './normalbereich';

/** The state of an example as choosing it sets it, with the strip at `strip`. */
function example(label: string, strip = 0.4): NormalbereichState {
  const p = PRESETS.find((q) => q.label.startsWith(label))!;
  return {
    g1: compileFormula(p.g1),
    g2: compileFormula(p.g2),
    f: compileFormula(p.f, ['x', 'y']) as NormalbereichState['f'],
    a: p.a,
    b: p.b,
    strip,
    exact: p.exact,
  };
}

test('the start: the first example of the course, ≈ 9,6366 beside "exakt: 2/π + 9 ≈ 9,6366"', () => {
  expect(normalbereichReadout(example('Skript 1'))).toBe(
    '<p>Normalbereich: 2 ≤ x ≤ 5, &nbsp; <span class="c-red">g₁(x)</span> ≤ y ≤ <span class="c-ink">g₂(x)</span></p>' +
      '<p class="c-green">inneres Integral bei x = 3,2: ∫ f(x, y) dy von 0,68 bis 4,412 = <b>3,7322</b></p>' +
      '<p class="big">∬ f dA = ∫ (∫ f dy) dx ≈ 9,6366</p>' +
      '<p class="c-muted">exakt: 2/π + 9 ≈ 9,6366</p>',
  );
});

describe('every example agrees with its exact value', () => {
  test.each<[string, number, number]>([
    ['Skript 1', 2 / Math.PI + 9, 4],
    ['Skript 2', 2 + 3 * Math.PI - Math.PI ** 2 / 8, 4],
    ['Rechteck', 9, 10],
    // √(1 − x²) falls steeply at ±1: Simpson stays a little below π
    ['Einheitskreis', Math.PI, 3],
    ['Dreieck', 4, 10],
  ])('%s', (label, exact, digits) => {
    expect(doubleIntegral(example(label))).toBeCloseTo(exact, digits);
  });

  test('"Einheitskreis": ≈ 3,1411, and the inner integral in the middle is the chord 2', () => {
    const lines = readoutLines(normalbereichReadout(example('Einheitskreis', 0.5)));
    expect(lines.slice(1)).toEqual([
      'inneres Integral bei x = 0: ∫ f(x, y) dy von −1 bis 1 = 2',
      '∬ f dA = ∫ (∫ f dy) dx ≈ 3,1411',
      'exakt: π ≈ 3,1416',
    ]);
  });

  test('"Dreieck": at x = 1 the inner integral is 3/2; "Rechteck": 6x at the strip', () => {
    const s = example('Dreieck', 0.5);
    expect(innerIntegral(s, 1)).toBeCloseTo(1.5, 12);
    const r = example('Rechteck', 0.25);
    expect(readoutLines(normalbereichReadout(r))[1]).toBe(
      'inneres Integral bei x = 1,25: ∫ f(x, y) dy von 2 bis 4 = 7,5',
    );
  });
});

test('without an exact value (a formula was typed) no "exakt" line', () => {
  const lines = readoutLines(normalbereichReadout({ ...example('Dreieck'), exact: null }));
  expect(lines.some((l) => l.startsWith('exakt'))).toBe(false);
});

test.each([
  [5, 5],
  [5, 2],
  [0, -0.5],
])('a = %d, b = %d: only the warning, no result of an earlier interval', (a, b) => {
  expect(normalbereichReadout({ ...example('Skript 1'), a, b })).toBe(
    '<p><span class="pill warn">Bitte a &lt; b wählen.</span></p>',
  );
});

test('an integrand without a value over the region: "–", never NaN', () => {
  const s = {
    ...example('Dreieck'),
    f: compileFormula('ln(y - 5)', ['x', 'y']) as NormalbereichState['f'],
  };
  const text = readoutLines(normalbereichReadout(s)).join('\n');
  expect(text).toContain('= –');
  expect(text).not.toMatch(/NaN|Infinity/);
});
