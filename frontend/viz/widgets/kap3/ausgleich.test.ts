import { expect, test } from 'vitest';
import type { Pt } from '$lib/viz';
import { ausgleichReadout, fitLine, quarterPoint, residualSquare, START_POINTS } from './ausgleich';
import { paragraphTexts } from '$lib/viz/widgets/shared/readout-text';

const lines = (points: readonly Pt[], own: { x1: number; x2: number } | null = null) =>
  paragraphTexts(ausgleichReadout(points, own));

test('the six start points: f(t) = 0,417 + 0,893·t, its normal equation and square sum', () => {
  const fit = fitLine(START_POINTS)!;
  expect([fit.c0, fit.c1]).toEqual([43.75 / 105, 93.75 / 105]);
  expect(lines(START_POINTS)).toEqual([
    'Normalengleichung AᵀA x = Aᵀb mit m = 6 Punkten:',
    '6 21 21 91 x₁ x₂ = 21,25 90 &nbsp; (Einträge: m, Σtᵢ, Σtᵢ² und Σyᵢ, Σtᵢyᵢ)',
    'f(t) = 0,417 + 0,893·t',
    '‖r‖² = Σ(yᵢ − f(tᵢ))² = 0,476 (Summe der Fehlerquadrate, minimal)',
  ]);
  expect(ausgleichReadout(START_POINTS, null)).toContain('<b class="c-red">0,476</b>');
});

test('an own line: as good when it is the fit, else how much worse; a negative slope keeps its sign', () => {
  const three: Pt[] = [
    [1, 1.5],
    [2, 2.5],
    [3, 3.5],
  ];
  expect(lines(three, { x1: 0.5, x2: 1 }).at(-1)).toBe(
    'Deine Gerade f(t) = 0,5 + 1t: Fehlerquadratsumme = 0 (gleich gut, das ist die Lösung)',
  );
  expect(lines(three, { x1: 0, x2: -0.5 }).at(-1)).toBe(
    'Deine Gerade f(t) = 0 + −0,5t: Fehlerquadratsumme = 41,25 (41,25 schlechter)',
  );
  const falling: Pt[] = [
    [0, 2],
    [2, 0],
  ];
  expect(lines(falling)[2]).toBe('f(t) = 2 − 1·t');
});

test.each([
  ['no point', []],
  ['one point', [[2, 3]]],
  [
    'three points with the same t',
    [
      [2, 1],
      [2, 3],
      [2, 5.5],
    ],
  ],
] as [string, Pt[]][])('%s: the warn pill, nothing else', (_, points) => {
  expect(fitLine(points)).toBeNull();
  expect(ausgleichReadout(points, { x1: 1, x2: 1 })).toBe(
    '<p><span class="pill warn">Mindestens zwei Punkte mit verschiedenen t-Werten nötig.</span></p>',
  );
});

test('two points: the line runs through both, the sum is 0', () => {
  const fit = fitLine(START_POINTS.slice(0, 2))!;
  expect([fit.c0, fit.c1, fit.q]).toEqual([0, 1.25, 0]);
  expect(lines(START_POINTS.slice(0, 2))[2]).toBe('f(t) = 0 + 1,25·t');
});

test('residual squares lie towards the line and to the right; clicks add quarter points', () => {
  expect(residualSquare([1, 2], 0.5)).toEqual([
    [1, 2],
    [1.5, 2],
    [1.5, 1.5],
    [1, 1.5],
  ]);
  expect(residualSquare([1, 2], -0.5)[2]).toEqual([1.5, 2.5]);
  expect(quarterPoint([1.13, -0.38])).toEqual([1.25, -0.5]);
});
