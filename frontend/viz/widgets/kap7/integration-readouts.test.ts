// No readout of the widgets of sections 7.1 to 7.5 shows "−0", a decimal point or a word of
// JavaScript's own ("NaN", "Infinity", "undefined"): every example and some typed functions with
// gaps and poles go through intervals (empty ones included), strip counts, points and bounds.
import { expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { areaTable, hauptsatzReadout } from './hauptsatz';
import { decompose, partialbruchReadout, readList } from './partialbruch';
import { errorTable, quadraturReadout } from './quadratur';
import { riemannReadout } from './riemann';
import { uneigentlichReadout } from './uneigentlich';

const BAD = /−0(?![,\d])|\d\.\d|NaN|Infinity|undefined/;
const FORMULAS = [
  'x^2',
  'sin(x)',
  'x^3 - 2x',
  'e^x',
  'sqrt(x)',
  '1/(1 + x^2)',
  '1/x',
  'ln(x)',
  '0',
];
const INTERVALS = [
  [0, 2],
  [-1, 2],
  [0, 3.14159265],
  [-2, 0],
  [1, 1],
  [2, -1],
];

function* readouts(): Generator<[string, string]> {
  for (const text of FORMULAS) {
    const f = compileFormula(text);
    for (const [a, b] of INTERVALS) {
      for (const n of [1, 5, 60])
        yield [`Riemann ${text} [${a}, ${b}] ${n}`, riemannReadout(f, a, b, n)];
      for (const n of [1, 2, 20])
        yield [`Quadratur ${text} [${a}, ${b}] ${n}`, quadraturReadout(f, a, b, n)];
      yield [`Quadratur table ${text} [${a}, ${b}]`, errorTable(f, a, b)];
    }
    const table = areaTable(f);
    for (const x of [0, 0.01, 1, 2.5, 6])
      yield [`Hauptsatz ${text} ${x}`, hauptsatzReadout(f, table, x)];
  }
  for (const [num, k, roots] of [
    ['2, 3', 2, '2, 3'],
    ['1, 0, 1', 1, '-1, 1, 2'],
    ['4, -5, 3, -1', 1, '1, -2'],
    ['0', 1, '0, 1'],
    ['-1, 0, 0, 0', -2, '0, 0.5, -0.5'],
    ['1', 0, ''],
  ] as const)
    yield [
      `Partialbruch ${num} ${k} ${roots}`,
      partialbruchReadout(decompose(readList(num), k, readList(roots))),
    ];
  for (const mode of ['inf', 'pol'] as const)
    for (const p of [0.3, 0.95, 1, 1.05, 2, 3])
      for (const t of [0, 0.005, 0.4, 1])
        yield [`Uneigentlich ${mode} ${p} ${t}`, uneigentlichReadout(mode, p, t)];
}

test('no readout shows −0, a decimal point or a JavaScript word', () => {
  const bad = [...readouts()]
    .map(([name, html]) => [name, html.replace(/<[^>]*>/g, ' ')] as const)
    .filter(([, text]) => BAD.test(text));
  expect(bad.slice(0, 3)).toEqual([]);
});
