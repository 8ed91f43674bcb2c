import { expect, test } from 'vitest';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import { START_T, hyperbelReadout, sectorOutline } from './hyperbel';

test('at the start (t = 0,9): the values, the identity and the area', () => {
  expect(hyperbelReadout(START_T)).toBe(
    '<p>t = 0,9: <span class="c-ink">cosh t = 1,4331</span>, <span class="c-red">sinh t = 1,0265</span>, <span class="c-green">tanh t = 0,7163</span></p>' +
      '<p>cosh²t − sinh²t = 2,0537 − 1,0537 = <b>1</b>: Der Punkt liegt auf der Hyperbel x² − y² = 1.</p>' +
      '<p class="c-muted">Die gelbe Fläche hat den Inhalt t/2 = 0,45, genau wie ein Kreissektor mit Winkel t. Die gestrichelten Kurven sind eˣ/2 und e⁻ˣ/2.</p>',
  );
});

test.each([
  [0, 't = 0: cosh t = 1, sinh t = 0, tanh t = 0', 'cosh²t − sinh²t = 1 − 0 = 1'],
  [
    -2,
    't = −2: cosh t = 3,7622, sinh t = −3,6269, tanh t = −0,964',
    'cosh²t − sinh²t = 14,1541 − 13,1541 = 1',
  ],
  [
    2,
    't = 2: cosh t = 3,7622, sinh t = 3,6269, tanh t = 0,964',
    'cosh²t − sinh²t = 14,1541 − 13,1541 = 1',
  ],
])('t = %d', (t, values, identity) => {
  const [first, second] = readoutLines(hyperbelReadout(t));
  expect(first).toBe(values);
  expect(second.startsWith(identity)).toBe(true);
});

test('the sector: the origin and 61 points from (1; 0) to the point; empty at t = 0', () => {
  const outline = sectorOutline(0.9);
  expect(outline).toHaveLength(62);
  expect(outline.slice(0, 2)).toEqual([
    [0, 0],
    [1, 0],
  ]);
  expect(outline[61][0]).toBeCloseTo(Math.cosh(0.9), 14);
  // every point of the arc lies on x² − y² = 1
  for (const [x, y] of outline.slice(1)) expect(x * x - y * y).toBeCloseTo(1, 12);
  expect(
    sectorOutline(0)
      .slice(1)
      .every(([x, y]) => x === 1 && y === 0),
  ).toBe(true);
});
