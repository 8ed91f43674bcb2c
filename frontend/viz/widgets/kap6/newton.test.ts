import { describe, expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { newtonIterates, newtonReadout, newtonTable } from './newton';

const g = (text: string) => compileFormula(text);
const text = (html: string) =>
  html
    .replace(/<[^>]*>/g, '')
    .replace(/&nbsp;/g, '\u00a0')
    .replace(/&gt;/g, '>');
const FLAT =
  '<p><span class="pill bad">Abbruch: Die Ableitung ist (fast) 0, die Tangente schneidet die x-Achse nicht.</span></p>';

describe('the readout', () => {
  test('start: x² − 2 from 3 with four steps is not there yet; five steps find √2', () => {
    expect(newtonReadout(g('x^2 - 2'), 3, 4)).toBe(
      '<p><span class="pill warn">Noch nicht konvergiert: g(x_4) = 0,000001</span> mehr Schritte oder anderer Startwert?</p>',
    );
    expect(newtonReadout(g('x^2 - 2'), 3, 5)).toMatch(
      /^<p><span class="pill ok">Nullstelle gefunden: x ≈ 1,4142135624<\/span> &nbsp; g\(x\) = \d,\de-1\d<\/p>$/,
    );
  });

  test('x³ − 2x + 2 from 0 swings between 0 and 1 however many steps', () => {
    const xs = newtonIterates(g('x^3 - 2x + 2'), 0, 4).xs;
    expect(xs.map((x) => Number(x.toFixed(8)))).toEqual([0, 1, 0, 1, 0]);
    for (let k = 1; k <= 10; k++)
      expect(newtonReadout(g('x^3 - 2x + 2'), 0, k)).toMatch(/pill warn">Noch nicht konvergiert/);
    // from −1,5 it finds the zero of the text
    expect(text(newtonReadout(g('x^3 - 2x + 2'), -1.5, 6))).toMatch(
      /^Nullstelle gefunden: x ≈ −1,7692923542/,
    );
  });

  test('a start where g′ = 0 stops at once with the German message and one table row', () => {
    expect(newtonReadout(g('x^2 - 2'), 0, 4)).toBe(FLAT);
    expect(newtonTable(g('x^2 - 2'), 0, 4)).toBe(
      '<table class="grid"><tr><th>n</th><th>xₙ</th><th>g(xₙ)</th><th>|xₙ − xₙ₋₁|</th></tr>' +
        '<tr><td>0</td><td>0</td><td>−2</td><td></td></tr></table>',
    );
  });

  test('a step that lands where g has no value stops and says so', () => {
    expect(newtonReadout(g('ln(x)'), -1, 3)).toBe(
      '<p><span class="pill bad">Abbruch: g oder g′ hat bei x = −1 keinen Wert, es gibt keine Tangente.</span></p>',
    );
    // sqrt(x) − 1 from 4: the first tangent overshoots left of 0
    const run = newtonIterates(g('sqrt(x) - 1'), 4, 5);
    expect([run.xs.length, run.stop]).toEqual([2, 'undefined']);
  });

  test('arctan from 1,5 runs away; from 1,2 it converges to 0', () => {
    expect(text(newtonReadout(g('atan(x)'), 1.5, 4))).toBe(
      'Noch nicht konvergiert: g(x_4) = 1,539842 mehr Schritte oder anderer Startwert?',
    );
    expect(text(newtonReadout(g('atan(x)'), 1.2, 7))).toMatch(
      /^Nullstelle gefunden: x ≈ 0 \u00a0 g\(x\) = −\d,\de-\d+$/,
    );
  });
});

test('the table: every iterate to ten decimals, g to three, the step widths', () => {
  expect(newtonTable(g('x^2 - 2'), 3, 2)).toBe(
    '<table class="grid"><tr><th>n</th><th>xₙ</th><th>g(xₙ)</th><th>|xₙ − xₙ₋₁|</th></tr>' +
      '<tr><td>0</td><td>3</td><td>7</td><td></td></tr>' +
      '<tr><td>1</td><td>1,8333333333</td><td>1,361</td><td>1,1666666667</td></tr>' +
      '<tr><td>2</td><td>1,4621212121</td><td>0,138</td><td>0,3712121212</td></tr></table>',
  );
});

test('a nearly flat tangent throws the next iterate no further than 10⁶', () => {
  expect(newtonIterates(g('x^2 - 2'), 1e-7, 1).xs).toEqual([1e-7, 1e6]);
});
