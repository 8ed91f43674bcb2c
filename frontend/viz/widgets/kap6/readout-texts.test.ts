// No readout of the chapter 6 widgets shows "−0", a JavaScript number or a word of its own
// ("NaN", "Infinity", "undefined"): every preset formula goes through a grid of dragged points,
// steps and degrees, the domain's edges and poles included.
import { expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { hospitalPresets, hospitalReadout } from './hospital';
import { KURVEN_PRESETS, kurvenReadout } from './kurvendiskussion';
import { meanValue, mittelwertReadout, MWS_PRESETS } from './mittelwertsatz';
import { newtonPresets, newtonReadout, newtonTable } from './newton';
import { SEKANTE_PRESETS, sekanteReadout, sekanteTable } from './sekante';
import { taylorFunctions, taylorReadout } from './taylor';

// a minus before a lone 0, a decimal point, an exponent other than Newton's "3,1e-16", JS words
const BAD = /−0(?![,\d])|\d\.\d|e\+|NaN|Infinity|undefined/;
const xs = [-3, -1.5, -1, -0.05, -0, 0, 0.05, 1, 1.2, 2.5];

function* readouts(): Generator<[string, string]> {
  for (const text of SEKANTE_PRESETS) {
    const f = compileFormula(text);
    for (const x of xs) {
      yield [`Sekante ${text} at ${x}`, sekanteTable(f, x)];
      for (const h of [-2, -0.01, 0, 0.5])
        yield [`Sekante ${text} ${x} ${h}`, sekanteReadout(f, x, h)];
    }
  }
  for (const text of [...KURVEN_PRESETS, '1/x', 'ln(x)'])
    yield [`Kurvendiskussion ${text}`, kurvenReadout(compileFormula(text), -4.5, 4.5)];
  for (const text of [...MWS_PRESETS, 'ln(x)'])
    for (const p of xs)
      for (const q of [-2, 0, 1.2])
        yield [
          `Mittelwertsatz ${text} ${p} ${q}`,
          mittelwertReadout(meanValue(compileFormula(text), p, q)),
        ];
  for (const p of hospitalPresets) yield [`Hospital ${p.label}`, hospitalReadout(p)];
  for (const fn of taylorFunctions)
    for (const n of [0, 1, 5, 15])
      for (const x0 of [-2, -0.1, 0, 0.8, 2])
        yield [`Taylor ${fn.label} ${n} ${x0}`, taylorReadout(fn, n, x0)];
  for (const p of newtonPresets) {
    const g = compileFormula(p.formula);
    for (const x0 of [...xs, p.x0])
      for (const k of [1, 4, 10]) {
        yield [`Newton ${p.label} ${x0} ${k}`, newtonReadout(g, x0, k)];
        yield [`Newton table ${p.label} ${x0} ${k}`, newtonTable(g, x0, k)];
      }
  }
}

test('no readout shows −0, a JavaScript number or word', () => {
  const bad = [...readouts()]
    .map(([name, html]) => [name, html.replace(/<[^>]*>/g, ' ')] as const)
    .filter(([, text]) => BAD.test(text));
  expect(bad.slice(0, 3)).toEqual([]);
});
