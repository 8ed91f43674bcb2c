// No readout of the chapter 5 widgets shows "−0", a JavaScript number or a word of its own
// ("NaN", "Infinity", "undefined"): every preset at the ends of its sliders and in between,
// bisection on intervals with and without a sign change, a pole and points outside the domain.
import { expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { bisectionPresets, bisektionReadout, bisektionTable } from './bisektion';
import { folgenReadout, sequences } from './folgen';
import { grenzwertReadout, limitCases } from './grenzwert';
import { reihenReadout, seriesEntries, seriesRun } from './reihen';

const BAD = /−0(?![,\d])|\d\.\d|e[+-]\d|NaN|Infinity|undefined/;

function* readouts(): Generator<[string, string]> {
  for (const s of sequences)
    for (const eps of [0.01, 0.2, 1])
      for (const n of [10, 120]) yield [`Folgen ${s.label} ${eps} ${n}`, folgenReadout(s, eps, n)];
  for (const e of seriesEntries)
    for (const n of [3, 30, 150]) yield [`Reihen ${e.label} ${n}`, reihenReadout(seriesRun(e, n))];
  for (const c of limitCases)
    for (let k = 1; k <= 10; k++) yield [`Grenzwert ${c.label} ${k}`, grenzwertReadout(c, k)];
  const intervals = [
    ...bisectionPresets.map((p) => [p.a, p.b]),
    [-2, 2],
    [-1, 0],
    [0, 0],
    [-3, -1],
  ];
  for (const text of [...bisectionPresets.map((p) => p.formula), 'ln(x)', 'x'])
    for (const [a, b] of intervals)
      for (const steps of [0, 1, 20, 60]) {
        const f = compileFormula(text);
        yield [`Bisektion ${text} [${a}, ${b}] ${steps}`, bisektionReadout(f, a, b, steps)];
        yield [`Bisektion table ${text} [${a}, ${b}] ${steps}`, bisektionTable(f, a, b, steps)];
      }
}

test('no readout shows −0, a JavaScript number or word', () => {
  const bad = [...readouts()]
    .map(([name, html]) => [name, html.replace(/<[^>]*>/g, ' ')] as const)
    .filter(([, text]) => BAD.test(text));
  expect(bad.slice(0, 3)).toEqual([]);
});
