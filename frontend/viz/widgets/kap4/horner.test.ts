import { describe, expect, test } from 'vitest';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import {
  ALL_STEPS,
  PRESETS,
  hornerReadout,
  hornerScheme,
  hornerTable,
  nextStep,
  readCoefficients,
  shownStep,
  viewCentre,
} from './horner';

const preset = (key: keyof typeof PRESETS) => readCoefficients(PRESETS[key].coef);

test.each([
  ['1, -1, 1, -1', [1, -1, 1, -1]],
  ['1,2', [1, 2]], // every comma cuts: never the one number 1.2
  ['1.5; -2  3', [1.5, -2, 3]],
  ['2, abc, 3,', [2, 3]],
  ['−4, 1', [-4, 1]],
  ['', []],
])('the coefficients of "%s"', (text, want) => {
  expect(readCoefficients(text)).toEqual(want);
});

describe('the scheme', () => {
  test.each([
    ['skript', 1, [1, 0, 1, 0]],
    ['drei', 3, [2, 3, -2, 0]],
    ['rest', 2, [1, 2, 2, 9]],
  ] as const)('%s at x₀ = %d', (key, x0, b) => {
    expect(hornerScheme(preset(key), x0)).toEqual(b);
  });

  test('steps: "Weiter ▶" counts up to the last and stays; everything shown is the last', () => {
    let s = 0;
    const seen = [];
    for (let k = 0; k < 5; k++) seen.push(shownStep((s = nextStep(s, 4)), 3));
    expect(seen).toEqual([1, 2, 3, 3, 3]);
    expect([shownStep(ALL_STEPS, 3), nextStep(ALL_STEPS, 4)]).toEqual([3, 4]);
  });

  test('the view centre stays within reach, also for a value that overflowed', () => {
    expect(viewCentre(1, 0)).toEqual([1, 0]);
    expect(viewCentre(50, 200)).toEqual([20, 30]);
    expect(viewCentre(-1, -Infinity)).toEqual([-1, -30]);
    expect(viewCentre(0, NaN)).toEqual([0, 0]);
  });
});

describe('the readout', () => {
  test('at the start, everything shown: p(1) = 0 and the linear factor (x − 1)', () => {
    expect(hornerReadout(preset('skript'), 1, 3)).toBe(
      '<p class="big">p(1) = b₃ = 0</p>' +
        '<p>p(x) = (x − 1) · (x² + 1) </p>' +
        '<p><span class="pill ok">Rest 0: x₀ = 1 ist eine Nullstelle, der Linearfaktor (x − 1) lässt sich abspalten</span></p>',
    );
  });

  test.each([
    ['skript', 1, 0, 'Start: Der höchste Koeffizient wird übernommen, b = 1'],
    ['skript', 1, 1, 'Schritt 1: 1·1 + (−1) = 0'],
    ['rest', 2, 2, 'Schritt 2: 2·2 + (−2) = 2'],
  ] as const)('%s at x₀ = %d, step %d', (key, x0, d, line) => {
    expect(readoutLines(hornerReadout(preset(key), x0, d))).toEqual([
      line,
      'Weiter klicken: mal x₀, plus nächster Koeffizient.',
    ]);
  });

  test.each([
    [
      'drei',
      3,
      'p(x) = (x − 3) · (2x² + 3x − 2) ',
      'Rest 0: x₀ = 3 ist eine Nullstelle, der Linearfaktor (x − 3) lässt sich abspalten',
    ],
    ['rest', 2, 'p(x) = (x − 2) · (x² + 2x + 2) + 9', 'Rest ≠ 0: x₀ ist keine Nullstelle'],
  ] as const)('%s at x₀ = %d after three steps', (key, x0, factored, verdict) => {
    expect(readoutLines(hornerReadout(preset(key), x0, 3)).slice(1)).toEqual([factored, verdict]);
  });

  test('a negative x₀ and one at 0 name their linear factors as the other widgets do', () => {
    expect(readoutLines(hornerReadout([1, 0, -4], -2, 2)).slice(0, 2)).toEqual([
      'p(−2) = b₂ = 0',
      'p(x) = (x + 2) · (x − 2) ',
    ]);
    expect(readoutLines(hornerReadout([1, -3, 0], 0, 2))[1]).toBe('p(x) = x · (x − 3) ');
    expect(readoutLines(hornerReadout([2, -1], 1, 1))[1]).toBe('p(x) = (x − 1) · (2) + 1');
  });

  test('fewer than two coefficients: only the warning', () => {
    for (const a of [[], [5]])
      expect(hornerReadout(a, 1, 0)).toBe(
        '<p><span class="pill warn">Bitte mindestens zwei Koeffizienten eingeben, z. B. 1, −1, 1, −1.</span></p>',
      );
  });
});

test('the table up to step 2 of the script example', () => {
  expect(hornerTable(preset('skript'), 1, 2)).toBe(
    '<table class="grid">' +
      '<tr><th></th><th>x^3</th><th>x^2</th><th>x^1</th><th>x^0</th></tr>' +
      '<tr><th>aₖ</th><td class="">1</td><td class="">−1</td><td class="">1</td><td class="">−1</td></tr>' +
      '<tr><th>x₀ = 1</th><td class=""></td><td class="">1</td><td class="hl">0</td><td class=""></td></tr>' +
      '<tr><th>bₖ</th><td class="">1</td><td class="">0</td><td class="hl">1</td><td class=""></td></tr>' +
      '</table>',
  );
});
