import { describe, expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { ableitungsGraphReadout, slopeAt, slopePill } from './ableitungs-graph';

const fn = (text: string) => compileFormula(text);
const pillOf = (text: string, x: number) => {
  const { y, slope } = slopeAt(fn(text), x);
  return slopePill(y, slope, x);
};

describe('the readout at the dragged point', () => {
  test('x³ − 3x at the start x = 0,5: falling, with f and f′ to four decimals', () => {
    expect(ableitungsGraphReadout(fn('x^3 - 3x'), 0.5)).toBe(
      '<p>x = 0,5: f(x) = −1,375, Tangentensteigung <b class="c-green">f′(x) ≈ −2,25</b></p>' +
        '<p><span class="pill bad">f′ &lt; 0: f fällt hier</span></p>',
    );
  });

  test('x² sin(x) at 2: the product rule 4 sin 2 + 4 cos 2', () => {
    expect(ableitungsGraphReadout(fn('x^2 sin(x)'), 2)).toContain('f′(x) ≈ 1,9726</b>');
  });
});

test.each([
  // formula, x, pill kind, text
  ['x^3 - 3x', 1, 'warn', 'f′ = 0: waagerechte Tangente (Kandidat für ein Extremum)'],
  ['x^3 - 3x', -1, 'warn', 'f′ = 0: waagerechte Tangente'],
  ['e^(-x^2)', 0, 'warn', 'f′ = 0'],
  ['x^2', 0.5, 'ok', 'f′ &gt; 0: f steigt hier'],
  ['sin(x)', 3, 'bad', 'f′ &lt; 0: f fällt hier'],
  // outside the domain, and where only f′ has no value: neutral, never "f fällt"
  ['ln(x)', -1, 'info', 'f ist bei x = −1 nicht definiert'],
  ['ln(x)', 0, 'info', 'f ist bei x = 0 nicht definiert'],
  ['1/x', 0, 'info', 'f ist bei x = 0 nicht definiert'],
  ['sqrt(x)', 0, 'info', 'f′ ist bei x = 0 nicht definiert'],
])('%s at x = %d: %s pill "%s"', (text, x, kind, words) => {
  const html = pillOf(text, x);
  expect(html).toMatch(new RegExp(`^<span class="pill ${kind}">`));
  expect(html).toContain(words);
});
