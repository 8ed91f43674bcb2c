import { describe, expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { inflectionPoints, kurvenReadout, stationaryPoints } from './kurvendiskussion';

const fn = (text: string) => compileFormula(text);
const readout = (text: string) => kurvenReadout(fn(text), -4.5, 4.5);
const NO_DECISION = 'f″ = 0: der f″-Test entscheidet nicht, der Vorzeichenwechsel von f′ schon';

describe('stationary and inflection points in the visible range', () => {
  test('start: x³ − 3x, a maximum at −1, a minimum at 1, a turn at 0', () => {
    expect(readout('x^3 - 3x')).toBe(
      '<p><b class="c-red">lokales Maximum</b> bei x = −1, f = 2 &nbsp; <span class="c-muted">f″ = −6 &lt; 0</span></p>' +
        '<p><b class="c-green">lokales Minimum</b> bei x = 1, f = −2 &nbsp; <span class="c-muted">f″ = 6 &gt; 0</span></p>' +
        '<p class="c-violet">Wendepunkte (f″ wechselt das Vorzeichen) bei x = 0</p>',
    );
  });

  test.each([
    [
      'x^3',
      `<p><b class="c-violet">Sattelpunkt (kein Extremum)</b> bei x = 0, f = 0 &nbsp; <span class="c-muted">${NO_DECISION}</span></p>` +
        '<p class="c-violet">Wendepunkte (f″ wechselt das Vorzeichen) bei x = 0</p>',
    ],
    // f″(0) = 0, yet f′ = 4x³ changes sign: a minimum, and no turn
    [
      'x^4',
      `<p><b class="c-green">lokales Minimum</b> bei x = 0, f = 0 &nbsp; <span class="c-muted">${NO_DECISION}</span></p>`,
    ],
    [
      'x e^(-x)',
      '<p><b class="c-red">lokales Maximum</b> bei x = 1, f = 0,3679 &nbsp; <span class="c-muted">f″ = −0,368 &lt; 0</span></p>' +
        '<p class="c-violet">Wendepunkte (f″ wechselt das Vorzeichen) bei x = 2</p>',
    ],
    ['e^x', '<p class="c-muted">Keine Stelle mit f′ = 0 im Bild.</p>'],
  ])('%s', (text, html) => {
    expect(readout(text)).toBe(html);
  });

  test('x⁴ − 2x²: two minima and a maximum, left to right, and two turns at ±1/√3', () => {
    expect(stationaryPoints(fn('x^4 - 2x^2'), -4.5, 4.5).map((p) => p.kind)).toEqual([
      'min',
      'max',
      'min',
    ]);
    expect(readout('x^4 - 2x^2')).toContain('bei x = −0,5774, 0,5774</p>');
  });

  test('sin(x) + x/2: extrema at ±2π/3 and ±4π/3, turns at the multiples of π', () => {
    const points = stationaryPoints(fn('sin(x) + x/2'), -4.5, 4.5);
    expect(points.map((p) => [Number(p.x.toFixed(4)), p.kind])).toEqual([
      [-4.1888, 'max'],
      [-2.0944, 'min'],
      [2.0944, 'max'],
      [4.1888, 'min'],
    ]);
    expect(
      inflectionPoints(fn('sin(x) + x/2'), -4.5, 4.5).map((x) => Number(x.toFixed(4))),
    ).toEqual([-3.1416, 0, 3.1416]);
  });
});
