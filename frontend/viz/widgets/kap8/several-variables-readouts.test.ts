// No readout of the widgets of sections 8.1 to 8.6 shows "−0", a decimal point or a word of
// JavaScript's own ("NaN", "Infinity", "undefined"): every example and functions with gaps go
// through a grid of points (−0 included), directions, steps and typed values.
import { expect, test } from 'vitest';
import { compileFormula, type Pt } from '$lib/viz';
import { classify, extremaReadout, stationaryPoints } from './extrema2d';
import { PROPAGATION_FORMULAS, propagationReadout, readSeries, seriesReadout } from './fehler';
import { gradientReadout } from './gradient';
import { newtonReadout, newtonRun, newtonTable } from './newton2d';
import { PATH_FUNCTIONS, pfadgrenzwertReadout } from './pfadgrenzwert';
import { tangentialebeneReadout } from './tangentialebene';

const BAD = /−0(?![,\d])|\d\.\d|NaN|Infinity|undefined/;
const FORMULAS = [
  'x^2 + 2xy',
  'x^2 + y^2',
  'sin(x) cos(y)',
  'x^2 - y^2',
  '3e^(-(x^2+y^2)/2)',
  'x^2/2 + xy/2',
  'x^4 + y^4 - 4xy',
  'ln(x)',
  '1/(x y)',
  '0',
];
const values = [-1.5, -0.25, -0, 0, 0.5, 1];
const points: Pt[] = values.flatMap((x) => values.map((y) => [x, y] as const));

function* readouts(): Generator<[string, string]> {
  for (const fn of PATH_FUNCTIONS)
    for (const kind of ['line', 'parab'] as const)
      for (const m of [-3, -0.05, -0, 0, 1, 3])
        yield [`Pfadgrenzwert ${fn.label} ${kind} ${m}`, pfadgrenzwertReadout(fn, kind, m)];
  for (const text of FORMULAS) {
    const f = compileFormula(text, ['x', 'y']);
    for (const p of points) {
      for (const theta of [0, 90, 135, 315])
        yield [`Gradient ${text} ${p} ${theta}`, gradientReadout(f, p, theta)];
      yield [`Tangentialebene ${text} ${p}`, tangentialebeneReadout(f, ...p)];
      yield [`Extrema2D point ${text} ${p}`, extremaReadout([classify(f, p)])];
    }
    yield [
      `Extrema2D ${text}`,
      extremaReadout(stationaryPoints(f, { xmin: -3, xmax: 3, ymin: -3, ymax: 3 })),
    ];
  }
  const systems = [
    ['x^2 + y^2 - 4', 'x - y'],
    ['x^2 - y - 1', 'y^2 - x - 1'],
    ['sin(x) - y', 'x^2 + y^2 - 3'],
    ['sqrt(x) - 1', 'y'],
  ];
  for (const [a, b] of systems) {
    const [f1, f2] = [compileFormula(a, ['x', 'y']), compileFormula(b, ['x', 'y'])];
    for (const p of points)
      for (const k of [1, 4, 10]) {
        const run = newtonRun(f1, f2, p, k);
        yield [`Newton2D ${a} ${p} ${k}`, newtonReadout(run, k) + newtonTable(run)];
      }
  }
  for (const text of ['12.3 12.1 12.4', '1 1 1', '5', '', '-0,5 0,5', '1e308 -1e308'])
    yield [`Fehler ${text}`, seriesReadout(readSeries(text))];
  for (const formula of PROPAGATION_FORMULAS)
    for (const v of [
      [0, 0],
      [-1, 2],
      [1e-9, 3],
      [2, 0],
    ] as const)
      yield [`Fehler ${formula.label} ${v}`, propagationReadout(formula, v, [0.05, -0.01])];
}

test('no readout shows −0, a decimal point or a JavaScript word', () => {
  const bad = [...readouts()]
    .map(([name, html]) => [name, html.replace(/<[^>]*>/g, ' ')] as const)
    .filter(([, text]) => BAD.test(text));
  expect(bad.slice(0, 5)).toEqual([]);
});
