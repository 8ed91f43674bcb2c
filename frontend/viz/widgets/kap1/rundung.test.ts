import { describe, expect, test } from 'vitest';
import { ceilOf, floorOf, rundungReadout, signOf } from './rundung';

describe('floor, ceiling and sign with the slider tolerance', () => {
  test.each([
    // x, ⌊x⌋, ⌈x⌉, sgn
    [-2.3, -3, -2, -1],
    [2, 2, 2, 1],
    [0, 0, 0, 0],
    [-0.3, -1, 0, -1],
    [4.5, 4, 5, 1],
    // slider noise just below and above an integer still counts as the integer
    [2.9999999999, 3, 3, 1],
    [-3.0000000001, -3, -3, -1],
    [-1e-12, 0, 0, 0],
  ])('x = %d: ⌊x⌋ = %d, ⌈x⌉ = %d, sgn = %d', (x, fl, ce, sg) => {
    expect([floorOf(x), ceilOf(x), signOf(x)]).toEqual([fl, ce, sg]);
  });
});

describe('rundungReadout', () => {
  test('x = −2,3 gives the three lines of the start state', () => {
    expect(rundungReadout(-2.3)).toBe(
      '<p>⌊−2,3⌋ = <b class="c-red">−3</b> &nbsp; (größte ganze Zahl ≤ x)</p>' +
        '<p>⌈−2,3⌉ = <b class="c-green">−2</b> &nbsp; (kleinste ganze Zahl ≥ x)</p>' +
        '<p>sgn(−2,3) = <b>−1</b> &nbsp;·&nbsp; |−2,3| = sgn(x)·x = −1·(−2,3) = <b class="c-violet">2,3</b></p>',
    );
  });

  test.each([
    [0, 'sgn(0) = <b>0</b> &nbsp;·&nbsp; |0| = sgn(x)·x = 0·0 = <b class="c-violet">0</b>'],
    [
      1.5,
      'sgn(1,5) = <b>+1</b> &nbsp;·&nbsp; |1,5| = sgn(x)·x = 1·1,5 = <b class="c-violet">1,5</b>',
    ],
  ])('x = %d: sign and factor', (x, line) => {
    expect(rundungReadout(x)).toContain(line);
  });

  test('a ceiling of −0 (x between −1 and 0) and slider noise around 0 never show "−0"', () => {
    for (const x of [-0.3, -0.05, -1e-12, -0]) expect(rundungReadout(x)).not.toMatch(/−0(?![,\d])/);
    expect(rundungReadout(-0.3)).toContain('⌈−0,3⌉ = <b class="c-green">0</b>');
  });
});
