import { describe, expect, test } from 'vitest';
import { scaleSentence, vektorenReadout, vektorenResult, type VektorenState } from './vektoren';

const v = (...entries: string[]) =>
  `<span class="vec">${entries.map((e) => `<span>${e}</span>`).join('')}</span>`;
const start: VektorenState = { x: [3, 1], y: [1, 2.5], mode: 'add', lam: 1.5 };

test.each([
  ['add', [4, 3.5]],
  ['sub', [2, -1.5]],
  ['scale', [4.5, 1.5]],
] as const)('%s of x = (3, 1), y = (1, 2,5), λ = 1,5 gives %j', (mode, want) => {
  expect(vektorenResult({ ...start, mode })).toEqual(want);
});

describe('readout', () => {
  test('sum with the componentwise step and the parallelogram note', () => {
    expect(vektorenReadout(start)).toBe(
      `<p>x + y = ${v('3', '1')} + ${v('1', '2,5')} = ${v('3 + 1', '1 + 2,5')} = <b class="c-green">${v('4', '3,5')}</b></p>` +
        '<p class="c-muted">y + x ergibt dasselbe: zwei Wege durchs Parallelogramm.</p>',
    );
  });

  test('difference puts negative entries of y in parentheses', () => {
    expect(vektorenReadout({ ...start, mode: 'sub', y: [-1, 0.5] })).toBe(
      `<p>x − y = ${v('3', '1')} − ${v('−1', '0,5')} = ${v('3 − (−1)', '1 − 0,5')} = <b class="c-green">${v('4', '0,5')}</b></p>` +
        '<p class="c-muted">x − y ist der Pfeil von der Spitze von y zur Spitze von x.</p>',
    );
  });

  test('multiple with λ = −1', () => {
    expect(vektorenReadout({ ...start, mode: 'scale', lam: -1 })).toBe(
      `<p>λ · x = −1 · ${v('3', '1')} = ${v('−1·3', '−1·1')} = <b class="c-green">${v('−3', '−1')}</b></p>` +
        '<p>λ &lt; 0: Der Pfeil zeigt in die Gegenrichtung.</p>',
    );
  });

  test('y dragged onto x: the difference is the zero vector, written without a minus', () => {
    expect(vektorenReadout({ ...start, mode: 'sub', y: [3, 1] })).toContain(
      `<b class="c-green">${v('0', '0')}</b>`,
    );
  });
});

test.each([
  [0, 'λ = 0: übrig bleibt der Nullvektor.'],
  [-1, 'λ &lt; 0: Der Pfeil zeigt in die Gegenrichtung.'],
  [-2.5, 'λ &lt; 0: Der Pfeil zeigt in die Gegenrichtung und ist 2,5-mal so lang.'],
  [-0.5, 'λ &lt; 0: Der Pfeil zeigt in die Gegenrichtung und ist 0,5-mal so lang.'],
  [1.5, 'gestreckt auf das 1,5-fache'],
  [0.3, 'gestaucht auf das 0,3-fache'],
  [1, 'λ = 1: unverändert'],
])('λ = %d: %s', (lam, want) => {
  expect(scaleSentence(lam)).toBe(want);
});
