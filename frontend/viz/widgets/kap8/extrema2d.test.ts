import { expect, test } from 'vitest';
import { compileFormula, tupleText } from '$lib/viz';
import { classify, extremaReadout, stationaryPoints } from './extrema2d';

const fn = (text: string) => compileFormula(text, ['x', 'y']);
/** The square view of span 6 around a centre, as the widget's plane shows it. */
const around = (cx: number, cy: number) => ({
  xmin: cx - 3,
  xmax: cx + 3,
  ymin: cy - 3,
  ymax: cy + 3,
});
const found = (text: string, cx = 0, cy = 0) =>
  stationaryPoints(fn(text), around(cx, cy))
    .map(({ p, kind }) => `${kind} ${tupleText(p, 3)}`)
    .sort();

test.each([
  ['x^2 + y^2', 0, 0, ['Minimum (0; 0)']],
  ['x^2 - y^2', 0, 0, ['Sattel (0; 0)']],
  ['x^3 - 3x + y^2', 0, 0, ['Minimum (1; 0)', 'Sattel (−1; 0)']],
  ['x^4 + y^4 - 4xy', 0, 0, ['Minimum (−1; −1)', 'Minimum (1; 1)', 'Sattel (0; 0)']],
  ['1/((x-2)^2 + (y-1)^2 + 1)', 2, 1, ['Maximum (2; 1)']],
  ['x + y', 0, 0, []],
] as const)('%s around (%d; %d): %j', (text, cx, cy, want) => {
  expect(found(text, cx, cy)).toEqual([...want].sort());
});

test('sin(x) cos(y): the extrema at (±π/2; 0), saddles on the y axis, at most eight points', () => {
  const points = stationaryPoints(fn('sin(x) cos(y)'), around(0, 0));
  expect(points.length).toBeLessThanOrEqual(8);
  const kinds = points.map((q) => q.kind);
  expect(kinds).toEqual(expect.arrayContaining(['Maximum', 'Minimum', 'Sattel']));
  const max = points.find((q) => q.kind === 'Maximum')!;
  expect(Math.abs(max.p[0] - Math.PI / 2) + Math.abs(max.p[1])).toBeLessThan(1e-6);
});

test('the table row of the minimum of x³ − 3x + y², and the legend below', () => {
  const html = extremaReadout([classify(fn('x^3 - 3x + y^2'), [1, 0])]);
  expect(html).toBe(
    '<div class="scrollx"><table class="grid">' +
      '<tr><th>stationärer Punkt</th><th>f</th><th>Hesse H</th><th>det H</th><th>Eigenwerte</th><th>Art</th></tr>' +
      '<tr><td>(1; 0)</td><td>−2</td><td>[6 0; 0 2]</td><td>12</td><td>6, 2</td><td class="hl">Minimum</td></tr>' +
      '</table></div>' +
      '<p class="c-muted">det H &gt; 0 und f_xx &gt; 0: Minimum · det H &gt; 0 und f_xx &lt; 0: Maximum · det H &lt; 0: Sattel</p>',
  );
});

test('a flat Hessian is undecided; no point at all says so', () => {
  expect(classify(fn('x^4 + y^4'), [0, 0]).kind).toBe('unentschieden');
  expect(extremaReadout([])).toBe(
    '<p class="c-muted">Kein stationärer Punkt im Bild gefunden.</p>',
  );
});

test('the saddle of x⁴ + y⁴ − 4xy has det H = −16 and eigenvalues 4, −4', () => {
  const s = classify(fn('x^4 + y^4 - 4xy'), [0, 0]);
  expect([s.det, ...s.eigenvalues]).toEqual([
    expect.closeTo(-16, 5),
    expect.closeTo(4, 5),
    expect.closeTo(-4, 5),
  ]);
});
