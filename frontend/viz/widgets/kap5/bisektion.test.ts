import { describe, expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { bisect, bisectionRange, bisektionReadout, bisektionTable, MAX_STEPS } from './bisektion';

const fn = (text: string) => compileFormula(text);
const rowsOf = (html: string) => html.match(/<tr><td>/g)?.length ?? 0;

describe('the readout and the table', () => {
  test('start: x² − 2 on [1, 2], no step yet, no table', () => {
    expect(bisektionReadout(fn('x^2 - 2'), 1, 2, 0)).toBe(
      '<p>f(a) = −1, f(b) = 2: Vorzeichenwechsel, also liegt eine Nullstelle in [a, b] (falls f stetig ist).</p>' +
        '<p>Nach 0 Schritten: Nullstelle in <b>[1; 2]</b>, Breite 1 = 1/2^0</p>',
    );
    expect(bisektionTable(fn('x^2 - 2'), 1, 2, 0)).toBe('');
  });

  test('three halvings: [1,375; 1,5] of width 1/2³, one table row per step', () => {
    expect(bisektionReadout(fn('x^2 - 2'), 1, 2, 3)).toContain(
      '<p>Nach 3 Schritten: Nullstelle in <b>[1,375; 1,5]</b>, Breite 0,125 = 1/2^3</p>',
    );
    expect(bisektionTable(fn('x^2 - 2'), 1, 2, 3)).toBe(
      '<table class="grid"><tr><th>Schritt</th><th>a</th><th>b</th><th>m = (a+b)/2</th><th>f(m)</th></tr>' +
        '<tr><td>1</td><td>1</td><td>2</td><td>1,5</td><td>0,25</td></tr>' +
        '<tr><td>2</td><td>1</td><td>1,5</td><td>1,25</td><td>−0,4375</td></tr>' +
        '<tr><td>3</td><td>1,25</td><td>1,5</td><td>1,375</td><td>−0,1094</td></tr></table>',
    );
  });

  test('cos x − x on [0, 1], ten halvings: 1/1024 wide around 0,739', () => {
    const run = bisect(fn('cos(x) - x'), 0, 1, 10);
    expect(run.hi - run.lo).toBe(1 / 1024);
    expect(run.lo < 0.739085 && 0.739085 < run.hi).toBe(true);
    expect(bisektionReadout(fn('cos(x) - x'), 0, 1, 10)).toContain('Breite 0,000977 = 1/2^10');
  });

  test.each([
    // formula, a, b, pill
    ['x^2 - 2', -2, 2, 'f(a)·f(b) = 4 ≥ 0: kein Vorzeichenwechsel, Bolzano greift nicht.'],
    ['x^2 - 1', 1, 3, 'f(a)·f(b) = 0 ≥ 0: kein Vorzeichenwechsel, Bolzano greift nicht.'],
    [
      'ln(x)',
      -1,
      2,
      'f(a)·f(b) hat keinen Wert: f ist in a oder b nicht definiert, Bolzano greift nicht.',
    ],
  ])('%s on [%d, %d]: no sign change, no step however often asked', (text, a, b, words) => {
    expect(bisektionReadout(fn(text), a, b, 7)).toBe(
      `<p><span class="pill bad">${words}</span></p>`,
    );
    expect(bisect(fn(text), a, b, 7).steps).toEqual([]);
    expect(bisektionTable(fn(text), a, b, 7)).toBe('');
  });

  test.each([
    [1, 1],
    [2, 1],
  ])('a = %d, b = %d: only the request for a < b', (a, b) => {
    expect(bisektionReadout(fn('x^2 - 2'), a, b, 3)).toBe(
      '<p><span class="pill warn">Bitte a &lt; b wählen.</span></p>',
    );
    expect(bisektionTable(fn('x^2 - 2'), a, b, 3)).toBe('');
  });

  test('1/x on [−1; 1,5]: the sign change across the pole is halved towards 0, still "falls f stetig ist"', () => {
    const run = bisect(fn('1/x'), -1, 1.5, 30);
    expect(run.lo < 0 && 0 < run.hi && run.hi - run.lo < 1e-8).toBe(true);
    expect(bisektionReadout(fn('1/x'), -1, 1.5, 30)).toContain('(falls f stetig ist)');
  });

  test('a midpoint that is the zero closes the interval and ends the halving', () => {
    const run = bisect(fn('x^2 - 4'), 0, 4, 5);
    expect([run.lo, run.hi, run.hit, run.steps.length]).toEqual([2, 2, true, 1]);
    expect(bisektionReadout(fn('x^2 - 4'), 0, 4, 5)).toContain(
      'Nach 1 Schritten: Nullstelle in <b>[2; 2]</b>, Breite 0: f(m) = 0, m ist genau die Nullstelle</p>',
    );
  });

  test(`at most ${MAX_STEPS} halvings, and the readout says where it stops`, () => {
    expect(bisect(fn('x^2 - 2'), 1, 2, 10_000).steps).toHaveLength(MAX_STEPS);
    expect(rowsOf(bisektionTable(fn('x^2 - 2'), 1, 2, 10_000))).toBe(MAX_STEPS);
    const html = bisektionReadout(fn('x^2 - 2'), 1, 2, MAX_STEPS);
    expect(html).toContain('Nach 60 Schritten: Nullstelle in <b>[1,414214; 1,414214]</b>');
    expect(html).toMatch(
      /<p class="c-muted">Nach 60 Schritten ist Schluss: Das Intervall ist dann nur noch \(b − a\)\/2\^60 breit\.<\/p>$/,
    );
    expect(bisektionReadout(fn('x^2 - 2'), 1, 2, MAX_STEPS - 1)).not.toContain('Schluss');
  });
});

test('the chart range: 15 % beyond a and b, y over 0 and the finite values', () => {
  const r = bisectionRange(fn('x^2 - 2'), 1, 2);
  expect([r.x0, r.x1, r.y0]).toEqual([0.85, 2.15, -1.2775]);
  expect(r.y1).toBeCloseTo(2.15 ** 2 - 2, 12);
  const pole = bisectionRange(fn('1/x'), -1, 1.5);
  expect(Number.isFinite(pole.y0) && Number.isFinite(pole.y1)).toBe(true);
  // the values left of 0 are not numbers and are skipped
  expect(bisectionRange(fn('sqrt(x)'), -1, 1)).toMatchObject({ y0: 0 });
});
