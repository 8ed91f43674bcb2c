import { describe, expect, test } from 'vitest';
import {
  boundedSets,
  isLowerBound,
  isUpperBound,
  schrankenReadout,
  witnessAbove,
  type SchrankenSetKey,
} from './schranken';

describe('bounds and witnesses', () => {
  test.each([
    // set, s, upper bound, lower bound, witness when no upper bound
    ['seq', 1.6, true, false, null],
    ['seq', 1, true, false, null],
    ['seq', 0.95, false, false, 1 - 1 / 21],
    ['seq', 0, false, true, 0.5],
    ['open', -0.5, false, true, 1],
    ['open', 1, false, false, 1.5],
    ['closed', 2, true, false, null],
    ['closed', 0, false, true, 1],
    ['alt', 0.45, false, false, 0.5],
    ['alt', 0.5, true, false, null],
    ['alt', -1, false, true, -1 / 3],
    ['alt', -1.2, false, true, -1],
  ] as [SchrankenSetKey, number, boolean, boolean, number | null][])(
    '%s with s = %d: upper %s, lower %s',
    (key, s, upper, lower, witness) => {
      const set = boundedSets[key];
      expect([isUpperBound(set, s), isLowerBound(set, s)]).toEqual([upper, lower]);
      if (witness !== null) expect(witnessAbove(set, s)).toBeCloseTo(witness, 12);
    },
  );

  test('the point sets hold 80 members; 0 and −1 are attained, the sup of seq is not', () => {
    const extremes = (key: 'seq' | 'alt') => {
      const points = boundedSets[key].points!;
      return [points.length, Math.min(...points), Math.max(...points) < 1, Math.max(...points)];
    };
    expect(extremes('seq')).toEqual([80, 0, true, 1 - 1 / 80]);
    expect(extremes('alt')).toEqual([80, -1, true, 0.5]);
  });
});

describe('schrankenReadout', () => {
  test('seq with s = 0,95: no upper bound, witness 0,952, and the tip while sup/inf are hidden', () => {
    expect(schrankenReadout(boundedSets.seq, 0.95, false)).toBe(
      '<p class="big">M = {1 − 1/n : n ∈ ℕ}</p>' +
        '<p>s ist <span class="pill bad">keine obere Schranke</span> z. B. 0,952 ∈ M ist größer als s</p>' +
        '<p>s ist <span class="pill bad">keine untere Schranke</span></p>' +
        '<p class="c-muted">Tipp: Finde erst selbst die kleinste obere Schranke, dann blende sup/inf ein.</p>',
    );
  });

  test.each([
    [
      'open',
      '<p>sup M = <b>2</b>: liegt nicht in M, also hat M <b>kein Maximum</b></p>' +
        '<p>inf M = <b>0</b>: liegt nicht in M, also hat M <b>kein Minimum</b></p>',
    ],
    [
      'closed',
      '<p>sup M = <b>2</b>: liegt in M, also auch max M = 2</p><p>inf M = <b>0</b>: liegt in M, also auch min M = 0</p>',
    ],
    [
      'alt',
      '<p>sup M = <b>0,5</b>: liegt in M, also auch max M = 0,5</p><p>inf M = <b>−1</b>: liegt in M, also auch min M = −1</p>',
    ],
  ] as [SchrankenSetKey, string][])('%s with sup and inf shown', (key, tail) => {
    const html = schrankenReadout(boundedSets[key], 2, true);
    expect(html).toContain('<p>s ist <span class="pill ok">obere Schranke ✓</span></p>');
    expect(html.endsWith(tail)).toBe(true);
  });
});
