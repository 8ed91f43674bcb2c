import { describe, expect, test } from 'vitest';
import { reihenReadout, seriesEntries, seriesRange, seriesRun } from './reihen';

const entry = (label: string) => {
  const found = seriesEntries.find((e) => e.label === label);
  if (!found) throw new Error(`no entry ${label}`);
  return found;
};
const readout = (label: string, n: number) => reihenReadout(seriesRun(entry(label), n));

describe('the readout', () => {
  test('start: Σ 1/k² with 30 terms', () => {
    expect(readout('Σ 1/k²', 30)).toBe(
      '<p>Partialsumme s_30 = <b class="c-green">1,61215</b></p>' +
        '<p>Grenzwert: <b class="c-violet">π²/6</b> = 1,644934, Abstand 0,032784</p>' +
        '<p class="c-muted">Blaue Balken: Glieder aₖ. Grüne Punkte: Partialsummen. Letztes Glied a = 0,001111</p>',
    );
  });

  test('the harmonic series: no limit line, no distance, and the warning', () => {
    expect(readout('Σ 1/k (harmonisch)', 30)).toBe(
      '<p>Partialsumme s_30 = <b class="c-green">3,994987</b></p>' +
        '<p>Grenzwert: <b class="c-violet">∞ (divergent, wächst wie ln n)</b></p>' +
        '<p class="c-muted">Blaue Balken: Glieder aₖ. Grüne Punkte: Partialsummen. Letztes Glied a = 0,033333</p>' +
        '<p><span class="pill warn">Die Glieder gehen gegen 0, die Summe trotzdem gegen ∞.</span></p>',
    );
  });

  test.each([
    // entry, terms, start of the readout, distance
    ['Σ (1/2)ᵏ, k ≥ 1', 10, 'Partialsumme s_10 = <b class="c-green">0,999023</b>', '0,000977'],
    ['Σ 1/k!, k ≥ 0', 10, 'Partialsumme s_10 = <b class="c-green">2,718282</b>', '0'],
    ['Σ (−1)ᵏ⁺¹/k', 30, 'Partialsumme s_30 = <b class="c-green">0,676758</b>', '0,016389'],
    ['Folge (1 + 1/n)ⁿ', 150, 'a_150 = <b class="c-green">2,709276</b>', '0,009006'],
  ])('%s with %d terms', (label, n, head, distance) => {
    const html = readout(label, n);
    expect(html.startsWith(`<p>${head}</p>`)).toBe(true);
    expect(html).toContain(`, Abstand ${distance}</p>`);
  });

  test('the sequence has no bar legend and its own heading', () => {
    const html = readout('Folge (1 + 1/n)ⁿ', 30);
    expect(html).toBe(
      '<p>a_30 = <b class="c-green">2,674319</b></p>' +
        '<p>Grenzwert: <b class="c-violet">e (langsamer als Σ 1/k!)</b> = 2,718282, Abstand 0,043963</p>',
    );
  });
});

test('indices from k₀, the sums of 1/k!, and the y range over sums, terms, 0 and the limit', () => {
  const factorials = seriesRun(entry('Σ 1/k!, k ≥ 0'), 4);
  expect(factorials.ks).toEqual([0, 1, 2, 3]);
  expect(factorials.values).toEqual([1, 2, 2.5, 2 + 2 / 3]);
  const r = seriesRange(factorials);
  expect([r.x0, r.x1, r.y0]).toEqual([-0.5, 3.5, -0.05]);
  expect(r.y1).toBeCloseTo(Math.E * 1.08 + 0.05, 12);
  // alternating terms reach below 0: the range goes down to the lowest term
  expect(seriesRange(seriesRun(entry('Σ (−1)ᵏ⁺¹/k'), 3)).y0).toBeCloseTo(-0.55, 12);
});
