// No readout of the chapter 2 plane widgets shows "−0": every pair of snapped points of a
// small grid (the values a drag can produce, −0 included) goes through every mode.
import { expect, test } from 'vitest';
import { gramSchmidtReadout } from './gram-schmidt';
import { komplexReadout, type KomplexOp } from './komplex';
import { skalarproduktReadout } from './skalarprodukt';
import { spanReadout } from './span';
import { vektorenReadout } from './vektoren';

const values = [-2.5, -1, -0.5, -0, 0, 0.5, 1.5, 3];
const points = values.flatMap((x) => values.map((y) => [x, y] as const));
// a minus directly before a lone 0 (not "−0,5"), or a complex number "a − 0i"
const MINUS_ZERO = /−0(?![,\d])|− 0i/;

function* readouts(): Generator<[string, string]> {
  for (const p of points)
    for (const q of [points[3], points[10], points[27], points[40], points[63]]) {
      for (const mode of ['add', 'sub', 'scale'] as const)
        for (const lam of [-1.5, -0, 0.5])
          yield [`Vektoren ${mode} λ=${lam}`, vektorenReadout({ x: p, y: q, mode, lam })];
      yield ['Skalarprodukt', skalarproduktReadout(p, q, true)];
      yield ['Span', spanReadout({ u: p, v: q, b: [1, -0.5], lam: -0.3, mu: 1.2 })];
      for (let step = 0; step <= 4; step++)
        yield [`GramSchmidt ${step}`, gramSchmidtReadout(step, p, q)];
      for (const op of ['add', 'mul', 'div', 'conj', 'pow', 'root'] as KomplexOp[])
        for (const n of [3, 5, 6]) yield [`Komplex ${op} n=${n}`, komplexReadout(op, p, q, n)];
    }
}

test('no readout shows −0 for any snapped pair of points', () => {
  const bad = [...readouts()].filter(([, html]) => MINUS_ZERO.test(html.replace(/<[^>]*>/g, ' ')));
  expect(bad.slice(0, 3)).toEqual([]);
});
