import { expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { meanValue, mittelwertReadout } from './mittelwertsatz';

const readout = (text: string, p: number, q: number) =>
  mittelwertReadout(meanValue(compileFormula(text), p, q));
const WARN =
  '<p><span class="pill warn">a und b müssen verschieden und im Definitionsbereich sein.</span></p>';

test('start: x³ − 3x on [−1,8; 1,2], two points ξ = ±0,9165', () => {
  expect(readout('x^3 - 3x', -1.8, 1.2)).toBe(
    '<p class="c-red">Sekantensteigung (f(b) − f(a))/(b − a) = (−1,872 − (−0,432)) /3 = <b>−0,48</b></p>' +
      '<p class="c-green">f′(ξ) = −0,48 bei ξ = −0,9165 und ξ = 0,9165</p>',
  );
  // the handles dragged past each other: a and b follow the order on the axis
  expect(readout('x^3 - 3x', 1.2, -1.8)).toBe(readout('x^3 - 3x', -1.8, 1.2));
});

test.each([
  // formula, handles, readout
  [
    'x^2',
    -1,
    1,
    '<p class="c-red">Sekantensteigung (f(b) − f(a))/(b − a) = (1 − 1) /2 = <b>0</b></p>' +
      '<p class="c-green">f′(ξ) = 0 bei ξ = 0</p>' +
      '<p><span class="pill info">f(a) = f(b): Satz von Rolle, f′(ξ) = 0</span></p>',
  ],
  // the slope 1/3 lies between the sides' −1 and 1 of the kink at 0, but no tangent has it
  [
    'abs(x)',
    -1,
    2,
    '<p class="c-red">Sekantensteigung (f(b) − f(a))/(b − a) = (2 − 1) /3 = <b>0,3333</b></p>' +
      '<p class="c-green">Keine Stelle gefunden. Ist f auf [a, b] stetig und differenzierbar?</p>',
  ],
  [
    'sqrt(x + 3)',
    -1,
    1,
    '<p class="c-red">Sekantensteigung (f(b) − f(a))/(b − a) = (2 − 1,414) /2 = <b>0,2929</b></p><p class="c-green">f′(ξ) = 0,2929 bei ξ = −0,0858</p>',
  ],
  // one abscissa, or a point outside the domain: only the warning
  ['x^3 - 3x', 0.5, 0.5, WARN],
  ['sqrt(x + 3)', -4, 1, WARN],
])('%s with the handles at %d and %d', (text, p, q, html) => {
  expect(readout(text, p, q)).toBe(html);
});
