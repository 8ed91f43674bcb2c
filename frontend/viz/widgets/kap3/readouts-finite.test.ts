// No readout of the chapter 3 widgets shows "−0", NaN, an infinity or a number in JavaScript's
// own format, whatever small values (−0 included) the fields and drags give them.
import { expect, test } from 'vitest';
import type { Pt } from '$lib/viz';
import { abbildungReadout, toMat2 } from './abbildung';
import { ausgleichReadout } from './ausgleich';
import { determinanteReadout } from './determinante';
import { eigenwerteReadout, unit } from './eigenwerte';
import { interpolationReadout } from './interpolation';
import { iterationReadout, START_VECTOR } from './iteration';
import { loesbarkeitReadout } from './loesbarkeit';
import { allEntriesReadout, matmulReadout } from './matmul';

const values = [-2.5, -1, -0, 0, 0.5, 1, 3];
const pairs = values.flatMap((a) => values.map((b) => [a, b] as const));
// a minus before a lone 0, JavaScript's words and exponents; "–" (NaN) only where allowed
const WRONG = /−0(?![,\d])|NaN|Infinity|∞|\de[+-]?\d/;

function* readouts(): Generator<[string, string]> {
  for (const [a, b] of pairs)
    for (const [c, d] of [pairs[3], pairs[10], pairs[24], pairs[40], pairs[48]]) {
      const m = [a, b, c, d];
      yield [`Abbildung ${m}`, abbildungReadout(toMat2(m), [b, -0])];
      yield [`Eigenwerte ${m}`, eigenwerteReadout(toMat2(m), unit(a))];
      for (const s of [
        [a, b, c, d, a, b],
        [a, b, -0, c, d, 0],
        [0, 0, c, a, b, d],
      ]) {
        yield [`Loesbarkeit ${s}`, loesbarkeitReadout(s, 'row') + loesbarkeitReadout(s, 'col')];
        yield [`Iteration ${s}`, iterationReadout(s, START_VECTOR, 9)];
      }
      yield [`Determinante ${m}`, determinanteReadout([a, b, c, d, -0, a, b, c, d])];
      yield [`Interpolation ${m}`, interpolationReadout([a, b, c])];
      const points: Pt[] = [
        [a, b],
        [c, d],
        [-0, a],
      ];
      yield [`Ausgleich ${m}`, ausgleichReadout(points, { x1: -0, x2: b })];
      const A = [
        [a, b],
        [-0, c],
      ];
      const B = [
        [d, -0],
        [b, a],
      ];
      yield [`MatMul ${m}`, matmulReadout(A, B, [1, 0]) + allEntriesReadout(A, B)];
    }
}

test('no readout shows −0, NaN or an infinity for any small entries', () => {
  const bad = [...readouts()].filter(([name, html]) => {
    const text = html.replace(/<[^>]*>/g, ' ');
    // Iteration marks the errors of a system without unique solution with "–"
    const dash = !name.startsWith('Iteration') && text.includes('–');
    return WRONG.test(text) || dash;
  });
  expect(bad.slice(0, 3)).toEqual([]);
});
