import { describe, expect, test } from 'vitest';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import {
  PRESETS,
  asymptoteOf,
  gapsOf,
  gebrochenReadout,
  plottedValue,
  polesOf,
  rational,
  readFactor,
  readZeros,
  reducedValue,
  zerosOf,
  type GebrochenPreset,
} from './gebrochen';

const preset = (key: GebrochenPreset) => {
  const { k, z, n } = PRESETS[key];
  return rational(readFactor(Number(k)), readZeros(z), readZeros(n));
};

test.each([
  ['1, -1', [1, -1]],
  ['1,2', [1, 2]], // every comma cuts: "1,2" is never read as the one zero 1,2
  ['1,5', [1, 5]],
  ['0.5; -2  3', [0.5, -2, 3]],
  ['x, 2', [2]],
  ['', []],
])('the zeros of "%s"', (text, want) => {
  expect(readZeros(text)).toEqual(want);
});

test('a factor of 0 counts as 1', () => {
  expect([readFactor(0), readFactor(-2), readFactor(0.5)]).toEqual([1, -2, 0.5]);
  expect(readoutLines(gebrochenReadout(rational(readFactor(0), [], [0])))[0]).toBe(
    'f(x) = 1 · 1 / x',
  );
});

describe('the presets', () => {
  test.each([
    [
      'hyp',
      [
        'f(x) = 1 · 1 / x',
        'Nullstellen: keine',
        'Pole: 0 (1. Ordnung, mit Vorzeichenwechsel)',
        'hebbare Lücken: keine',
        'Zählergrad < Nennergrad: f(x) → 0 für x → ±∞ (Asymptote y = 0)',
      ],
    ],
    [
      'pol',
      [
        'f(x) = 1 · (x − 1) / (x + 2)',
        'Nullstellen: 1',
        'Pole: −2 (1. Ordnung, mit Vorzeichenwechsel)',
        'hebbare Lücken: keine',
        'gleicher Grad: f(x) → 1 für x → ±∞ (Asymptote y = 1)',
      ],
    ],
    [
      'luecke',
      [
        'f(x) = 1 · (x − 1)(x + 1) / (x − 1)',
        'gekürzt: f(x) = 1 · (x + 1) / 1 (für x ≠ 1)',
        'Nullstellen: −1',
        'Pole: keine',
        'hebbare Lücken: 1 (Wert nach Kürzen 2)',
        'Zählergrad = Nennergrad + 1: schräge Asymptote (Polynomdivision liefert sie)',
      ],
    ],
    [
      'pol2',
      [
        'f(x) = 1 · 1 / (x − 1)(x − 1)',
        'Nullstellen: keine',
        'Pole: 1 (2. Ordnung, ohne Vorzeichenwechsel)',
        'hebbare Lücken: keine',
        'Zählergrad < Nennergrad: f(x) → 0 für x → ±∞ (Asymptote y = 0)',
      ],
    ],
    [
      'gleich',
      [
        'f(x) = 2 · (x + 1)(x − 3) / (x − 1)(x + 2)',
        'Nullstellen: −1, 3',
        'Pole: 1 (1. Ordnung, mit Vorzeichenwechsel), −2 (1. Ordnung, mit Vorzeichenwechsel)',
        'hebbare Lücken: keine',
        'gleicher Grad: f(x) → 2 für x → ±∞ (Asymptote y = 2)',
      ],
    ],
    [
      'schief',
      [
        'f(x) = 0,5 · (x − 2)(x + 2) / x',
        'Nullstellen: 2, −2',
        'Pole: 0 (1. Ordnung, mit Vorzeichenwechsel)',
        'hebbare Lücken: keine',
        'Zählergrad = Nennergrad + 1: schräge Asymptote (Polynomdivision liefert sie)',
      ],
    ],
  ] as const)('%s', (key, want) => {
    expect(readoutLines(gebrochenReadout(preset(key)))).toEqual(want);
  });

  test('the removable gap of luecke: a hole at (1; 2), no value there, the line x + 1 elsewhere', () => {
    const r = preset('luecke');
    expect([gapsOf(r), reducedValue(r, 1), polesOf(r)]).toEqual([[1], 2, []]);
    expect(plottedValue(r, 1)).toBeNaN();
    expect(plottedValue(r, 3)).toBe(4);
    expect(zerosOf(r)).toEqual([-1]);
  });

  test('the asymptote follows the degrees as given', () => {
    expect(
      ['hyp', 'pol', 'gleich', 'luecke'].map((k) => asymptoteOf(preset(k as GebrochenPreset))),
    ).toEqual([{ y: 0, width: 2 }, { y: 1, width: 1.4 }, { y: 2, width: 1.4 }, null]);
  });
});

describe('cancelling', () => {
  test('one numerator zero cancels one denominator zero; what is left decides', () => {
    // (x − 1)² / (x − 1): a gap at 1 whose reduced value is 0, but 1 is no zero of f
    const twice = rational(1, [1, 1], [1]);
    expect([twice.reducedNum, twice.reducedDen, zerosOf(twice), gapsOf(twice)]).toEqual([
      [1],
      [],
      [],
      [1],
    ]);
    // (x − 1) / (x − 1)²: a pole of order 1 at 1 and no gap
    const pole = rational(1, [1], [1, 1]);
    expect([polesOf(pole), gapsOf(pole)]).toEqual([[{ at: 1, order: 1 }], []]);
    expect(readoutLines(gebrochenReadout(pole))[1]).toBe(
      'gekürzt: f(x) = 1 · 1 / (x − 1) (für x ≠ 1)',
    );
  });

  test('repeated values count once in the lists, with their multiplicity as order', () => {
    const r = rational(-1, [2, 2, 2], [0, 0, 0, -1.5]);
    expect(zerosOf(r)).toEqual([2]);
    expect(polesOf(r)).toEqual([
      { at: 0, order: 3 },
      { at: -1.5, order: 1 },
    ]);
    expect(readoutLines(gebrochenReadout(r))[0]).toBe(
      'f(x) = −1 · (x − 2)(x − 2)(x − 2) / xxx(x + 1,5)',
    );
  });
});
