import { describe, expect, test } from 'vitest';
import type { Pt } from '$lib/viz';
import {
  kurvenintegralReadout,
  lineIntegral,
  pathDistance,
  pathOf,
  type KurvenintegralState,
} from './kurvenintegral';

const start: KurvenintegralState = {
  field: 0,
  path: 'circle',
  A: [-1.5, -1],
  B: [1.5, 1],
  M: [0, 0],
  r: 1,
};
const lines = (html: string) =>
  [...html.matchAll(/<p[^>]*>(.*?)<\/p>/g)].map((m) => m[1].replace(/<[^>]*>/g, ''));

test('the start: (y², 2xy) around the unit circle gives 0, a gradient field', () => {
  expect(kurvenintegralReadout(start)).toBe(
    '<p class="big">∫ f · ds = 0</p><p>rot f = 2y − 2y = 0 → Gradientenfeld, wegunabhängig</p>',
  );
});

describe('(y², 2xy) from A = (−1,5; −1) to B = (1,5; 1)', () => {
  test.each(['line', 'arc'] as const)('on the %s: 3, the potential difference', (path) => {
    expect(lines(kurvenintegralReadout({ ...start, path }))).toEqual([
      '∫ f · ds = 3',
      'Potential φ = x y²: φ(B) − φ(A) = 1,5 − (−1,5) = 3',
      'rot f = 2y − 2y = 0 → Gradientenfeld, wegunabhängig',
    ]);
  });
});

test.each<[string, Partial<KurvenintegralState>, string[]]>([
  [
    '(−y, x) on the circle of radius 1: 2π, wherever its centre',
    { field: 1, M: [1.25, -0.5] },
    [
      '∫ f · ds = 6,2832',
      'rot f = 1 − (−1) = 2',
      'Kreis: ∮ = 2π r² = 6,2832, egal wo der Mittelpunkt liegt (Green: ∬ rot f = 2 · Fläche).',
    ],
  ],
  [
    '(−y, x) on the segment: no potential, the integral det(A, B)',
    { field: 1, path: 'line' },
    ['∫ f · ds = 0', 'rot f = 1 − (−1) = 2'],
  ],
  [
    '(x, y) on the arc: the potential difference of (x² + y²)/2',
    { field: 2, path: 'arc', B: [1, 2] },
    [
      '∫ f · ds = 0,875',
      'Potential φ = (x² + y²)/2: φ(B) − φ(A) = 2,5 − 1,625 = <b>0,875</b>'.replace(/<\/?b>/g, ''),
      'rot f = 0 → Gradientenfeld, wegunabhängig',
    ],
  ],
  [
    'the vortex around the origin: 2π though rot f = 0',
    { field: 3 },
    [
      '∫ f · ds = 6,2832',
      'rot f = 0 (außer im Ursprung, dort nicht definiert)',
      'Der Kreis umläuft den Ursprung: 2π, obwohl rot f = 0. Das Gebiet ℝ² \\ {0} ist nicht einfach zusammenhängend.',
    ],
  ],
  [
    'the vortex with the origin outside the circle: 0',
    { field: 3, M: [1.5, 0.5] },
    [
      '∫ f · ds = 0',
      'rot f = 0 (außer im Ursprung, dort nicht definiert)',
      'Der Kreis umläuft den Ursprung nicht: 0.',
    ],
  ],
])('%s', (_, change, want) => {
  expect(lines(kurvenintegralReadout({ ...start, ...change }))).toEqual(want);
});

describe('a path through the pole of the vortex field', () => {
  // the segment from (−1,5; −1) to (1,5; 1) runs through the origin; so does the circle of
  // radius 1 around (1; 0), whose samples step over the origin and added up to π, half a turn,
  // above the sentence that the circle does not wind around the origin
  test.each<[string, Partial<KurvenintegralState>]>([
    ['the segment', { path: 'line' }],
    ['the circle around (1; 0)', { M: [1, 0] }],
    ['the circle around (0,6; 0,8)', { M: [0.6, 0.8] }],
    [
      'the arc from (1; 1) down through the origin to (−1; 1)',
      { path: 'arc', A: [1, 1], B: [-1, 1] },
    ],
  ])('%s: "nicht definiert", and no sentence about winding', (_, change) => {
    const html = kurvenintegralReadout({ ...start, field: 3, ...change });
    expect(lines(html)).toEqual([
      '∫ f · ds = nicht definiert (der Weg trifft eine Polstelle von f)',
      'rot f = 0 (außer im Ursprung, dort nicht definiert)',
    ]);
  });

  test('passing close by still gives a number', () => {
    expect(Number.isFinite(lineIntegral({ ...start, field: 3, M: [1.001, 0] }))).toBe(true);
    expect(
      Number.isFinite(lineIntegral({ ...start, field: 3, path: 'line', B: [1.5, 1.001] })),
    ).toBe(true);
  });

  test('the far half of the arc’s circle is no part of the arc', () => {
    // the arc over (−1; 0) → (1; 0) runs clockwise through (0; 1); (0; −1) is on its circle only
    const arc = { ...start, path: 'arc' as const, A: [-1, 0] as Pt, B: [1, 0] as Pt };
    expect(pathOf(arc)(0.5)[1]).toBeCloseTo(1, 12);
    expect(pathDistance(arc, [0, 1])).toBeCloseTo(0, 12);
    expect(pathDistance(arc, [0, -1])).toBeCloseTo(Math.SQRT2, 12);
  });
});

test('the paths start and end where they should', () => {
  const at = (path: KurvenintegralState['path'], t: number) =>
    pathOf({ ...start, path, M: [0.5, 0.5], r: 2 })(t).map((c) => Number(c.toFixed(12)));
  expect([at('circle', 0), at('circle', 0.25), at('circle', 1)]).toEqual([
    [2.5, 0.5],
    [0.5, 2.5],
    [2.5, 0.5],
  ]);
  expect([at('line', 0), at('line', 1), at('arc', 0), at('arc', 1)]).toEqual([
    [-1.5, -1],
    [1.5, 1],
    [-1.5, -1],
    [1.5, 1],
  ]);
});
