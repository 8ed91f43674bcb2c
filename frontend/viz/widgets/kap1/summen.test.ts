import { describe, expect, test } from 'vitest';
import {
  bigopHtml,
  powerOfTenText,
  sumBars,
  sumLimits,
  summenReadout,
  sumRun,
  sumTerm,
  type SumMode,
} from './summen';

const run = (mode: SumMode, key: string, m: number, n: number) => {
  const term = sumTerm(key);
  const limits = sumLimits(m, n, term);
  return sumRun(mode, term, limits.m, limits.n);
};
const op = (mode: SumMode, m: number, n: number) => bigopHtml(mode, m, n);

describe('limits', () => {
  test.each([
    // field m, field n, term, m, n
    [4, 8, 'pow2', 4, 8],
    [2.6, 7.4, 'k', 3, 7],
    [-3, 40, 'k', 0, 12],
    [-0.4, -0.2, 'k', 0, 0],
    [0, 5, 'inv', 1, 5],
  ])('fields %d and %d with %s give m = %d, n = %d', (mf, nf, key, m, n) => {
    expect(sumLimits(mf, nf, sumTerm(key))).toEqual({ m, n });
    expect(Object.is(sumLimits(mf, nf, sumTerm(key)).m, -0)).toBe(false);
  });
});

describe('sums and products with their partial results', () => {
  test.each([
    ['sum', 'pow2', 4, 8, [16, 48, 112, 240, 496]],
    ['sum', 'k', 1, 10, [1, 3, 6, 10, 15, 21, 28, 36, 45, 55]],
    ['sum', 'alt', 0, 3, [1, 0, 1, 0]],
    ['prod', 'k', 1, 5, [1, 2, 6, 24, 120]],
    ['prod', 'k', 0, 3, [0, 0, 0, 0]],
    ['prod', 'c', 2, 4, [3, 9, 27]],
    ['sum', 'inv', 0, 3, [1, 1.5, 1.5 + 1 / 3]],
  ] as [SumMode, string, number, number, number[]][])(
    '%s of %s from %d to %d',
    (mode, key, m, n, partials) => {
      expect(run(mode, key, m, n).partials).toEqual(partials);
    },
  );

  test('the empty sum is 0 and the empty product 1, with the sentence on n < m', () => {
    const sentence =
      '<p>Die obere Grenze n = 3 ist kleiner als die untere m = 5. Es gibt kein Glied. Per Definition ist die leere Summe 0 und das leere Produkt 1. So ändert das „Nichts“ das Ergebnis nicht.</p>';
    expect(summenReadout(run('sum', 'k2', 5, 3))).toBe(
      `<p class="big">${op('sum', 5, 3)} k² = 0</p>${sentence}`,
    );
    expect(summenReadout(run('prod', 'k2', 5, 3))).toBe(
      `<p class="big">${op('prod', 5, 3)} k² = 1</p>${sentence}`,
    );
    expect(run('prod', 'k', 5, 3).partials).toEqual([]);
  });
});

describe('summenReadout', () => {
  test('the start state: Σ 2^k from 4 to 8', () => {
    expect(summenReadout(run('sum', 'pow2', 4, 8))).toBe(
      `<p class="big">${op('sum', 4, 8)} 2^k = 16 + 32 + 64 + 128 + 256 = <b>496</b></p>` +
        '<p class="c-muted">5 Glieder (n − m + 1 = 8 − 4 + 1)</p>',
    );
    expect(op('sum', 4, 8)).toBe(
      '<span class="bigop"><span class="u">8</span><span class="s">Σ</span><span class="l">k=4</span></span>',
    );
  });

  test('more than 8 terms show the first 4, "…" and the last 3', () => {
    expect(summenReadout(run('sum', 'k', 1, 10))).toContain(
      ' k = 1 + 2 + 3 + 4 + … + 8 + 9 + 10 = <b>55</b></p>',
    );
    expect(summenReadout(run('prod', 'inv', 1, 3))).toContain(
      ' 1/k = 1 · 0,5 · 0,333 = <b>0,1667</b></p>',
    );
  });

  test('a result that four decimals would round to 0 keeps three significant digits', () => {
    expect(summenReadout(run('prod', 'inv', 1, 12))).toContain(
      ' = 1 · 0,5 · 0,333 · 0,25 · … · 0,1 · 0,091 · 0,083 = <b>2,09·10⁻⁹</b></p>',
    );
    expect(summenReadout(run('prod', 'inv', 1, 7))).toContain('<b>0,0002</b>');
    expect(summenReadout(run('prod', 'inv', 1, 8))).toContain('<b>2,48·10⁻⁵</b>');
  });

  test.each([
    ['sum', 'c', 2, 6, '<p>Konstante: (n − m + 1)·c = (6 − 2 + 1)·3 = 15</p>'],
    ['prod', 'c', 0, 12, '<p>Konstante: c^(n−m+1) = 3^13 = 1594323</p>'],
    [
      'prod',
      'k',
      1,
      12,
      '<p><span class="pill info">Das ist 12! (Fakultät)</span> &nbsp; Zum Beispiel: 12 Personen auf 12 Stühle setzen geht auf 479001600 Arten.</p>',
    ],
    [
      'prod',
      'k',
      0,
      4,
      '<p><span class="pill warn">Ein Faktor 0 macht das ganze Produkt 0. Für n! startet man deshalb bei k = 1.</span></p>',
    ],
  ] as [SumMode, string, number, number, string][])(
    '%s of %s from %d to %d ends with its extra line',
    (mode, key, m, n, extra) => {
      expect(summenReadout(run(mode, key, m, n)).endsWith(extra)).toBe(true);
    },
  );

  test('large products stay exact decimal integers, never an exponent form', () => {
    // 2⁰ · 2¹ · … · 2¹² = 2⁷⁸, beyond the doubles' exact integers
    const html = summenReadout(run('prod', 'pow2', 0, 12));
    expect(html).toContain('= <b>302231454903657293676544</b></p>');
    expect(html).not.toMatch(/e\+|E\+/);
    expect(summenReadout(run('prod', 'k2', 1, 12))).toContain('<b>229442532802560000</b>');
    expect(summenReadout(run('prod', 'alt', 0, 1))).toContain('= 1 · −1 = <b>−1</b>');
  });
});

test.each([
  [268435456, 3, '2,68·10⁸'],
  [268435456, 2, '2,7·10⁸'],
  [3.0223145490365729e23, 2, '3,0·10²³'],
  [-0.000123, 2, '−1,2·10⁻⁴'],
])('%d with %d significant digits: %s', (x, digits, text) => {
  expect(powerOfTenText(x, digits)).toBe(text);
});

describe('bars', () => {
  test('one slot per index, from the previous partial result to the next, 0 in the range', () => {
    const { bottom, top, bars } = sumBars(run('sum', 'k', 1, 4));
    expect([bottom, top]).toEqual([0, 10]);
    expect(bars.map((b) => [b.x, b.prev, b.cur])).toEqual([
      [0.5, 0, 1],
      [1.5, 1, 3],
      [2.5, 3, 6],
      [3.5, 6, 10],
    ]);
    expect(bars.some((b) => b.decreased)).toBe(false);
  });

  test('a falling partial result is marked, and a product starts from 1', () => {
    const { bars } = sumBars(run('sum', 'alt', 0, 1));
    expect(bars.map((b) => b.decreased)).toEqual([false, true]);
    const product = sumBars(run('prod', 'inv', 1, 2));
    expect([product.bottom, product.top, product.bars[0].prev]).toEqual([0, 1, 1]);
  });
});
