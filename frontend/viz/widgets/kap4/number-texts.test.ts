// No readout of the chapter 4 widgets shows "−0", NaN, an infinity in JavaScript's words or a
// number in exponent form, over the values their controls and drags can produce (−0 included).
import { expect, test } from 'vitest';
import type { Pt } from '$lib/viz';
import { einheitskreisReadout } from './einheitskreis';
import { explogReadout } from './explog';
import { gebrochenReadout, rational } from './gebrochen';
import { hornerReadout } from './horner';
import { newtonReadout } from './newton-interpolation';
import { linReadout, quadReadout } from './parabel';
import { hyperbelReadout } from './hyperbel';
import { FUNCTIONS, umkehrReadout } from './umkehr';

/** A minus glued to a lone 0 ("−0"), or a number text JavaScript would write. */
const BAD_TEXT = /−0(?![,\d])|NaN|Infinity|\de[+-]?\d/;
/** A polynomial or line whose last term reads "− 0". */
const BAD_TERM = / − 0<\/p>/;
const steps = (from: number, to: number, step: number) =>
  Array.from({ length: Math.round((to - from) / step) + 1 }, (_, i) => from + i * step);

function* readouts(): Generator<[string, string]> {
  const tenths = steps(-3, 3, 0.5).concat([-0, 0.1, -0.1]);
  for (const a of tenths)
    for (const b of tenths)
      for (const c of tenths) yield [`Parabel ${a} ${b} ${c}`, quadReadout(a, b, c)];
  const halves = steps(-3, 3, 0.5).concat([-0]);
  for (const x1 of halves)
    for (const y2 of halves) yield [`Gerade ${x1} ${y2}`, linReadout([x1, -0], [1.5, y2])];
  yield ['Gerade with b = −4,4·10⁻¹⁶', linReadout([-3, -2.8], [1.5, 1.4])];
  for (const coef of [
    [1, -1, 1, -1],
    [2, -3, -11, 6],
    [1, 0, -2, 5],
    [0.1, -0.3, 0.2],
    [-0, 1],
  ])
    for (const x0 of [-2, -0.5, -0, 0, 0.1, 1, 3])
      for (let d = 0; d < coef.length; d++)
        yield [`Horner ${coef} ${x0} ${d}`, hornerReadout(coef, x0, d)];
  for (const y of [-0, 0, 1e-5, -2.25])
    yield [
      'Newton',
      newtonReadout([
        [-0, y],
        [1, y],
        [2.5, -y],
        [-1.25, 0.75],
      ] as Pt[]),
    ];
  for (const z of [[], [-0], [1, -1], [0.001, 3]])
    for (const n of [[-0], [1, 1], [-0.5, 2], []])
      for (const k of [1, -0.5]) yield [`Gebrochen ${z}/${n}`, gebrochenReadout(rational(k, z, n))];
  for (const x of steps(0, 2 * Math.PI, 0.001))
    yield [`Einheitskreis ${x}`, einheitskreisReadout(x)];
  for (const b of steps(0.2, 5, 0.01))
    for (const x of steps(-3, 3, 0.25)) yield [`ExpLog ${b} ${x}`, explogReadout(b, x)];
  for (const t of steps(-2, 2, 0.01)) yield [`Hyperbel ${t}`, hyperbelReadout(t)];
  for (const fn of FUNCTIONS)
    for (const x of steps(fn.lo, fn.hi, (fn.hi - fn.lo) / 40))
      yield [`Umkehr ${fn.label} ${x}`, umkehrReadout(fn, x)];
}

test('every readout writes its numbers as a student expects them', () => {
  const bad = [...readouts()].filter(
    ([, html]) => BAD_TERM.test(html) || BAD_TEXT.test(html.replace(/<[^>]*>/g, ' ')),
  );
  expect(bad.slice(0, 3)).toEqual([]);
});
