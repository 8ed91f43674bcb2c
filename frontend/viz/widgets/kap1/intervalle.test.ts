import { describe, expect, test } from 'vitest';
import {
  contains,
  intervalleReadout,
  intervalOf,
  intervalText,
  readEnd,
  type IntervalInput,
} from './intervalle';

const start: IntervalInput = {
  a: -2,
  b: 3,
  aInfinite: false,
  bInfinite: false,
  leftClosed: true,
  rightClosed: false,
};
const at = (changes: Partial<IntervalInput>): IntervalInput => ({ ...start, ...changes });

describe('intervals and test points', () => {
  test.each([
    // input, text, empty, points inside, points outside
    [start, '[−2, 3)', false, [-2, 0, 2.75], [-2.25, 3, 5]],
    [at({ a: 1, b: 1, rightClosed: true }), '[1, 1]', false, [1], [0.75, 1.25]],
    [at({ a: 1, b: 1 }), '[1, 1)', true, [], [1]],
    [at({ a: 1, b: 1, leftClosed: false, rightClosed: true }), '(1, 1]', true, [], [1]],
    [at({ a: 4, b: 3, rightClosed: true }), '[4, 3]', true, [], [3, 3.5, 4]],
    [at({ a: -2.5 }), '[−2,5; 3)', false, [-2.5], [-2.75]],
    [at({ b: 0.5 }), '[−2; 0,5)', false, [0], [0.5]],
    [at({ aInfinite: true }), '(−∞, 3)', false, [-6, -1000], [3]],
    [
      at({ aInfinite: true, bInfinite: true, leftClosed: true, rightClosed: true }),
      '(−∞, ∞)',
      false,
      [-6, 0, 6],
      [],
    ],
  ])('%j is %s', (input, text, empty, inside, outside) => {
    const iv = intervalOf(input);
    expect([intervalText(input), iv.empty]).toEqual([text, empty]);
    expect(inside.map((t) => contains(iv, t))).toEqual(inside.map(() => true));
    expect(outside.map((t) => contains(iv, t))).toEqual(outside.map(() => false));
  });
});

describe('intervalleReadout', () => {
  test('the start state: [−2, 3) with x = 1 inside', () => {
    expect(intervalleReadout(start, 1)).toBe(
      '<p class="big">[−2, 3) = { x ∈ ℝ : −2 ≤ x &lt; 3 }</p>' +
        '<p>x = 1 ∈ [−2, 3) <span class="pill ok">liegt drin</span></p>',
    );
  });

  test('an empty interval warns and reports the point as outside', () => {
    expect(intervalleReadout(at({ a: 1, b: 1, leftClosed: false, rightClosed: true }), 1)).toBe(
      '<p class="big">(1, 1] = { x ∈ ℝ : 1 &lt; x ≤ 1 }</p>' +
        '<p><span class="pill warn">leeres Intervall: kein x erfüllt beide Bedingungen</span></p>' +
        '<p>x = 1 ∉ (1, 1] <span class="pill bad">liegt nicht drin</span></p>',
    );
  });

  test.each([
    [at({ aInfinite: true, bInfinite: true }), '(−∞, ∞) = { x ∈ ℝ : x beliebig }'],
    [at({ aInfinite: true }), '(−∞, 3) = { x ∈ ℝ : x &lt; 3 }'],
    [at({ bInfinite: true, rightClosed: true }), '[−2, ∞) = { x ∈ ℝ : −2 ≤ x }'],
    [at({ a: -0 }), '[0, 3) = { x ∈ ℝ : 0 ≤ x &lt; 3 }'],
  ])('condition of %j', (input, line) => {
    expect(intervalleReadout(input, 0)).toContain(`<p class="big">${line}</p>`);
  });
});

describe('reading an end field', () => {
  test.each([
    // typed, last value in use, value in use, message, error
    ['3', -2, 3, '', false],
    ['−2,5', 0, -2.5, '', false],
    ['0.001', -2, 0, 'a = 0,001 wird auf zwei Nachkommastellen gerundet: 0.', false],
    ['-0.004', 1, 0, 'a = −0,004 wird auf zwei Nachkommastellen gerundet: 0.', false],
    ['2.345', 1, 2.35, 'a = 2,345 wird auf zwei Nachkommastellen gerundet: 2,35.', false],
    ['1000000', 1, 1000000, '', false],
    ['', -2, -2, 'Das Feld a ist leer. Es gilt weiter a = −2.', true],
    ['  ', 3, 3, 'Das Feld a ist leer. Es gilt weiter a = 3.', true],
    [
      '1e308',
      -2,
      -2,
      'a = 1e308 liegt nicht zwischen −1000000 und 1000000. Es gilt weiter a = −2.',
      true,
    ],
    [
      '1e400',
      -2,
      -2,
      'a = 1e400 liegt nicht zwischen −1000000 und 1000000. Es gilt weiter a = −2.',
      true,
    ],
    [
      '-1000001',
      0.5,
      0.5,
      'a = -1000001 liegt nicht zwischen −1000000 und 1000000. Es gilt weiter a = 0,5.',
      true,
    ],
    [
      'abc',
      1,
      1,
      'Im Feld a steht keine Zahl zwischen −1000000 und 1000000. Es gilt weiter a = 1.',
      true,
    ],
  ])('%j (last %d) gives %d', (typed, last, value, message, error) => {
    expect(readEnd('a', typed, last)).toEqual({ value, message, error });
  });

  test('a number field that could not read its input hands over no text: not "leer"', () => {
    expect(readEnd('b', '', 3, true).message).toBe(
      'Im Feld b steht keine Zahl zwischen −1000000 und 1000000. Es gilt weiter b = 3.',
    );
  });

  test.each([
    // a, b as the readout rounds them, brackets, point: the readout's claims hold for them
    [0.001, 0.3, 'x = 0 ∈ [0; 0,3)'],
    [0, 0.001, 'leeres Intervall'],
  ])('a = %d, b = %d: what the readout says is true of the numbers it shows', (a, b, claim) => {
    const input = at({ a: readEnd('a', String(a), 0).value, b: readEnd('b', String(b), 0).value });
    expect(intervalleReadout(input, 0)).toContain(claim);
  });
});
