import { describe, expect, test } from 'vitest';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import {
  START_X,
  TAU,
  angleName,
  angleOf,
  einheitskreisReadout,
  fromDegrees,
  inTurn,
  sineLabelPlace,
  tangentShown,
} from './einheitskreis';

describe('angle names', () => {
  test.each([
    [0, '0'],
    [30, 'π/6'],
    [45, 'π/4'],
    [60, 'π/3'],
    [90, 'π/2'],
    [120, '2π/3'],
    [180, 'π'],
    [270, '3π/2'],
    [360, '2π'],
    [-180, '−π'],
  ])('%d° is %s', (deg, name) => {
    expect(angleName((deg * Math.PI) / 180)).toBe(name);
  });

  test('0,5236 is not π/6 within the tolerance, and other angles keep their decimals', () => {
    expect([angleName(START_X), angleName(1), angleName(Math.PI / 6 + 2e-6)]).toEqual([
      '0,524',
      '1',
      '0,524',
    ]);
  });
});

test('the dragged angle lies in [0, 2π): below the x axis it is past π', () => {
  expect(angleOf(1, 0)).toBe(0);
  expect(angleOf(0, 1)).toBeCloseTo(Math.PI / 2, 15);
  expect(angleOf(-1, -1)).toBeCloseTo((5 * Math.PI) / 4, 15);
  expect(angleOf(1, -1e-9)).toBeLessThan(TAU);
  expect(angleOf(1, -1e-9)).toBeGreaterThan(Math.PI);
  expect([fromDegrees(90), fromDegrees(400), inTurn(6.2832)]).toEqual([Math.PI / 2, TAU, TAU]);
});

describe('the readout', () => {
  test('at the start: 30°, cos, sin, tan and the identity', () => {
    expect(einheitskreisReadout(START_X)).toBe(
      '<p>x = <b>0,524</b> (Bogenmaß) = <b>30°</b></p>' +
        '<p><span class="c-ink">cos x = 0,866</span> &nbsp; <span class="c-red">sin x = 0,5</span> &nbsp; <span class="c-green">tan x = 0,5774</span></p>' +
        '<p>sin²x + cos²x = 0,25 + 0,75 = 1</p>',
    );
  });

  test.each([
    [30, ['x = π/6 (Bogenmaß) = 30°', 'cos x = 0,866 \u00a0 sin x = 0,5 \u00a0 tan x = 0,5774']],
    [90, ['x = π/2 (Bogenmaß) = 90°', 'cos x = 0 \u00a0 sin x = 1 \u00a0 tan x = ±∞ (Polstelle)']],
    [180, ['x = π (Bogenmaß) = 180°', 'cos x = −1 \u00a0 sin x = 0 \u00a0 tan x = 0']],
    [
      270,
      ['x = 3π/2 (Bogenmaß) = 270°', 'cos x = 0 \u00a0 sin x = −1 \u00a0 tan x = ±∞ (Polstelle)'],
    ],
  ])('the jump to %d°', (deg, first) => {
    expect(readoutLines(einheitskreisReadout(fromDegrees(deg))).slice(0, 2)).toEqual(first);
  });

  test('the tangent segment: not at the poles, not when longer than 20', () => {
    expect([0.5, Math.PI / 2, (3 * Math.PI) / 2, Math.PI / 2 - 0.04, 2].map(tangentShown)).toEqual([
      true,
      false,
      false,
      false,
      true,
    ]);
  });
});

test('the label "sin" moves past the tangent line only where the two segments stand close', () => {
  // 30° on a circle of 72 px radius: the segments are 9,6 px apart
  expect(sineLabelPlace(62.4, 72, 0.866)).toEqual({ x: 80, align: 'left' });
  expect(sineLabelPlace(36, 72, 0.5)).toEqual({ x: 44, align: 'left' });
  expect(sineLabelPlace(62.4, null, 0.866)).toEqual({ x: 70.4, align: 'left' });
  expect(sineLabelPlace(-40, 72, -0.5)).toEqual({ x: -48, align: 'right' });
});
