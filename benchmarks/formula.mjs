// Evaluation speed of compiled formulas: each preset of the widgets that take a function of x and
// y, evaluated over a heat map's lattice of 140 × 140 cells (a 560 px canvas), as one redraw does;
// and the stationary-point search of the level-picture widget per formula. Prints figures; it is
// a benchmark, not a test.
//   node benchmarks/formula.mjs
import { cpus, loadavg } from 'node:os';

import { loadFrontendModule } from '../tools/frontend-module.mjs';

const CELLS = 140;
const ROUNDS = 40;
const FORMULAS = [
  'x^2 + y^2',
  'x^2 - y^2',
  'x^3 - 3x + y^2',
  'x^4 + y^4 - 4xy',
  'sin(x) cos(y)',
  '1/((x-2)^2 + (y-1)^2 + 1)',
  'x e^(-x^2 - y^2)',
  '(x^2 + y^2 - 1)^3 - x^2 y^3',
];

const { compileFormula } = await loadFrontendModule('viz/formula.ts');
const { stationaryPoints } = await loadFrontendModule('viz/widgets/kap8/extrema2d.ts');

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

/** Nanoseconds per evaluation over the lattice of [−3, 3]², the median of ROUNDS passes. */
function perEvaluation(f) {
  const times = [];
  let sink = 0;
  for (let round = 0; round < ROUNDS; round++) {
    const start = performance.now();
    for (let j = 0; j < CELLS; j++) {
      const y = 3 - (6 * (j + 0.5)) / CELLS;
      for (let i = 0; i < CELLS; i++) sink += f(-3 + (6 * (i + 0.5)) / CELLS, y);
    }
    times.push(performance.now() - start);
  }
  return { ns: (median(times) * 1e6) / (CELLS * CELLS), sink };
}

/** Milliseconds of one stationary-point search over [−3, 3]², and its evaluations. */
function search(text) {
  let calls = 0;
  const compiled = compileFormula(text, ['x', 'y']);
  const counted = (x, y) => (calls++, compiled(x, y));
  stationaryPoints(counted, { xmin: -3, xmax: 3, ymin: -3, ymax: 3 });
  const times = [];
  for (let round = 0; round < ROUNDS / 4; round++) {
    const start = performance.now();
    stationaryPoints(compiled, { xmin: -3, xmax: 3, ymin: -3, ymax: 3 });
    times.push(performance.now() - start);
  }
  return { ms: median(times), calls };
}

// A chapter page compiles many formulas: evaluate every one first, so the figures are those of
// evaluation code that has seen all of them, not of code tuned to the first formula it ran.
for (const text of FORMULAS) perEvaluation(compileFormula(text, ['x', 'y']));

console.log(
  `formula evaluation, ${CELLS} × ${CELLS} lattice, median of ${ROUNDS} passes; ` +
    `load ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`,
);
const column = (value, unit, width) => `${value} ${unit}`.padStart(width);
console.log(
  '  formula                          per call   lattice    search   evaluations in search',
);
for (const text of FORMULAS) {
  const { ns } = perEvaluation(compileFormula(text, ['x', 'y']));
  const s = search(text);
  console.log(
    `  ${text.padEnd(30)} ${column(ns.toFixed(1), 'ns', 10)} ` +
      `${column(((ns * CELLS * CELLS) / 1e6).toFixed(2), 'ms', 9)} ` +
      `${column(s.ms.toFixed(2), 'ms', 9)} ${String(s.calls).padStart(13)}`,
  );
}
