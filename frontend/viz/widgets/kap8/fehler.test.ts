import { describe, expect, test } from 'vitest';
import {
  PROPAGATION_FORMULAS,
  propagationReadout,
  readSeries,
  seriesReadout,
  seriesStats,
} from './fehler';

const START = readSeries('12.3 12.1 12.4 12.2 12.6 12.0 12.3 12.2');

describe('the measurement series', () => {
  test('at mount: n = 8, x̄ = 12,2625, σ = 0,18468, Δx̄ = 0,06529, word for word', () => {
    expect(seriesReadout(START)).toBe(
      '<p>n = 8, &nbsp; Mittelwert x̄ = <b class="c-red">12,2625</b></p>' +
        '<p>Standardabweichung σ = 0,18468 (blauer Streifen x̄ ± σ)</p>' +
        '<p>Standardfehler Δx̄ = σ/√n = 0,06529 (gelber Streifen)</p>' +
        '<p class="big">Ergebnis: x = 12,2625 ± 0,0653</p>',
    );
  });

  test('an outlier widens σ; the series twice shrinks Δx̄ by about √2', () => {
    expect(seriesStats([...START, 13.5])!.sd).toBeCloseTo(0.447, 3);
    const twice = seriesStats([...START, ...START])!;
    expect([twice.sd, twice.se]).toEqual([expect.closeTo(0.1784, 4), expect.closeTo(0.0446, 4)]);
  });

  test.each([
    // text, the values read
    ['12,3 12.1;12,4\n 12', [12.3, 12.1, 12.4, 12]],
    ['1 x 2 −3 <b>', [1, 2, -3]],
    ['', []],
  ])('%j reads as %j', (text, values) => expect(readSeries(text)).toEqual(values));

  test('fewer than two values: only the warning', () => {
    expect(seriesReadout([12.3])).toBe(
      '<span class="pill warn">Mindestens zwei Messwerte eingeben.</span>',
    );
    expect(seriesStats([])).toBeNull();
  });

  test('equal values: σ = 0, no NaN', () => {
    expect(seriesReadout([2, 2, 2])).toContain('Ergebnis: x = 2 ± 0</p>');
  });
});

describe('error propagation, linear', () => {
  const [area, cylinder, pendulum] = PROPAGATION_FORMULAS;

  test('the area at its presets: 10 ± 0,325 (3,25 %), word for word', () => {
    expect(propagationReadout(area, [4, 2.5], [0.05, 0.05])).toBe(
      '<p>z̄ = a·b = <b>10</b></p>' +
        '<p>|∂f/∂a|·Δa = 2,5 · 0,05 = 0,125</p>' +
        '<p>|∂f/∂b|·Δb = 4 · 0,05 = 0,2</p>' +
        '<p class="big">z = 10 ± 0,325 &nbsp; (relativ 3,25 %)</p>',
    );
  });

  test('the cylinder and the pendulum: T counts twice in the relative error', () => {
    expect(propagationReadout(cylinder, [1.2, 5], [0.02, 0.05])).toContain(
      '<p>z̄ = pi·r^2·h = <b>22,61947</b></p>',
    );
    const g = propagationReadout(pendulum, [1, 2.006], [0.005, 0.01]);
    expect(g).toContain('<p>z̄ = 4·pi^2·l/t^2 = <b>9,81065</b></p>');
    expect(g).toContain('(relativ 1,5 %)');
  });

  test('a value of 0: the relative error has no number, shown as ∞ or –', () => {
    expect(propagationReadout(area, [0, 2.5], [0.05, 0.05])).toContain('(relativ ∞ %)');
    expect(propagationReadout(area, [0, 0], [0, 0])).toContain('(relativ – %)');
  });
});
