import { describe, expect, test } from 'vitest';
import { firstInside, folgenPicture, folgenReadout, sequences, termSide } from './folgen';

const seq = (label: string) => {
  const found = sequences.find((s) => s.label === label);
  if (!found) throw new Error(`no sequence ${label}`);
  return found;
};

describe('n₀, the first index from which every term stays in the ε-strip', () => {
  test.each([
    // sequence, ε, n₀
    ['1/n', 0.2, 6],
    ['1/n', 0.05, 21],
    // |a₅| = 0,2 is not less than ε
    ['(−1)ⁿ/n', 0.2, 6],
    ['(−1)ⁿ/n', 0.01, 101],
    // |a₄ − 1| = 0,2 exactly, though 1 − 4/5 is a hair less in binary
    ['n/(n+1)', 0.2, 5],
    ['(1 + 1/n)ⁿ', 0.2, 6],
    // sin(n)/n stays inside from the start when the strip is wide enough
    ['sin(n)/n', 1, 1],
  ])('%s with ε = %d: n₀ = %d', (label, eps, n0) => {
    const s = seq(label);
    expect(firstInside(s, s.limit ?? NaN, eps)).toBe(n0);
  });
});

describe('the readout', () => {
  test('start: 1/n, ε = 0,2, N = 40', () => {
    expect(folgenReadout(seq('1/n'), 0.2, 40)).toBe(
      '<p>Grenzwert a = <b>0</b> (Nullfolge)</p>' +
        '<p>Für ε = 0,2 liegen ab <b class="c-green">n₀ = 6</b> alle Glieder in (a − ε, a + ε).</p>' +
        '<p class="c-muted">a₁₀₀ = 0,01, &nbsp; |a₁₀₀ − a| = 0,01</p>',
    );
  });

  test('(−1)ⁿ/n with ε = 0,01 and N = 40: n₀ = 101 lies right of the picture', () => {
    expect(folgenReadout(seq('(−1)ⁿ/n'), 0.01, 40)).toContain(
      '<b class="c-green">n₀ = 101</b> alle Glieder in (a − ε, a + ε) (rechts außerhalb des Bildes, N vergrößern).</p>',
    );
  });

  test('e to five decimals, and a limit without a note', () => {
    expect(folgenReadout(seq('(1 + 1/n)ⁿ'), 0.2, 40)).toMatch(
      /^<p>Grenzwert a = <b>2,71828<\/b> \(Grenzwert e\)<\/p>.*a₁₀₀ = 2,704814, &nbsp; \|a₁₀₀ − a\| = 0,013468<\/p>$/,
    );
    expect(folgenReadout(seq('n/(n+1)'), 0.2, 40)).toMatch(/^<p>Grenzwert a = <b>1<\/b> <\/p>/);
  });

  test.each([
    ['(−1)ⁿ', 'divergent, Häufungswerte −1 und 1'],
    ['√n', 'bestimmt divergent gegen ∞'],
  ])('%s: no limit', (label, note) => {
    expect(folgenReadout(seq(label), 0.2, 40)).toBe(
      `<p><span class="pill bad">kein Grenzwert</span> ${note}</p>` +
        '<p class="c-muted">Es gibt keine Zahl a, um die sich für jedes ε fast alle Glieder sammeln.</p>',
    );
  });
});

test('the picture: y range around the terms and the limit, dots by their side of the strip', () => {
  expect(folgenPicture(seq('1/n'), 40)).toMatchObject({ x0: 0, x1: 41, y0: -0.2, y1: 1.2 });
  const alternating = folgenPicture(seq('(−1)ⁿ'), 10);
  expect([alternating.y0, alternating.y1]).toEqual([-1.3, 1.3]);
  expect([termSide(seq('1/n'), 5, 0.2), termSide(seq('1/n'), 6, 0.2)]).toEqual(['out', 'in']);
  expect(termSide(seq('√n'), 3, 0.2)).toBe('none');
});
