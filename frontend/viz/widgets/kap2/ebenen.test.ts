import { expect, test } from 'vitest';
import type { Pt3 } from '$lib/viz';
import { coordinateLeftSide, ebenenReadout, planeFacts, type EbenenState } from './ebenen';

const start: EbenenState = { p: [1, -1, 2], r1: [1, 1, -1], r2: [1, 2, 1] };
const lines = (html: string) =>
  [...html.matchAll(/<p[^>]*>(.*?)<\/p>/g)].map((m) =>
    m[1]
      .replace(/<[^>]*>/g, ' ')
      .replace(/\s+/g, ' ')
      .trim(),
  );

test('the start plane: n = (3; −2; 1), c = 7, "3x₁ − 2x₂ + x₃ = 7"', () => {
  expect(planeFacts(start)).toEqual({ n: [3, -2, 1], c: 7, plane: true });
  expect(ebenenReadout(start)).toBe(
    '<p>n = r₁ × r₂ = <span class="vec"><span>1</span><span>1</span><span>−1</span></span> × ' +
      '<span class="vec"><span>1</span><span>2</span><span>1</span></span> = ' +
      '<b class="c-green"><span class="vec"><span>3</span><span>−2</span><span>1</span></span></b></p>' +
      '<p>n · p = 3·1 + (−2)·(−1) + 1·2 = 7</p>' +
      '<p class="big">Koordinatenform: 3x₁ − 2x₂ + x₃ = 7</p>' +
      '<p class="c-muted">Probe: n · r₁ = 0, n · r₂ = 0 (beide 0, n steht senkrecht).</p>',
  );
});

test.each<[string, Partial<EbenenState>, string]>([
  // the experiments of the topic
  ['p at the origin: c becomes 0', { p: [0, 0, 0] }, 'Koordinatenform: 3x₁ − 2x₂ + x₃ = 0'],
  [
    'r₁ + r₂ in place of r₁: the same plane',
    { r1: [2, 3, 0] },
    'Koordinatenform: 3x₁ − 2x₂ + x₃ = 7',
  ],
  ['a plane parallel to x₃', { r1: [1, 0, 0], r2: [0, 0, 2] }, 'Koordinatenform: −2x₂ = 2'],
  ['a leading negative term', { r1: [0, 1, 0], r2: [1, 0, 0] }, 'Koordinatenform: −x₃ = −2'],
  [
    'decimal coefficients',
    { r1: [0.5, 0, 0], r2: [0, 0.5, 1.5] },
    'Koordinatenform: −0,75x₂ + 0,25x₃ = 1,25',
  ],
])('%s', (_, change, form) => {
  expect(lines(ebenenReadout({ ...start, ...change }))[2]).toBe(form);
});

test('r₂ = 2·r₁: the normal-vector paragraph and only the parallel pill', () => {
  const html = ebenenReadout({ ...start, r2: [2, 2, -2] });
  expect(lines(html)).toEqual([
    'n = r₁ × r₂ = 0 0 0',
    'r₁ und r₂ sind parallel: Sie spannen keine Ebene auf.',
  ]);
  expect(html).toContain('class="pill bad"');
});

test.each<[Pt3, string]>([
  [[1, -1, 1], 'x₁ − x₂ + x₃'],
  [[-1, 0, 0], '−x₁'],
  [[0, 0, 2.5], '2,5x₃'],
  [[1e-13, -3, 0], '−3x₂'],
  [[-2, 1 + 1e-13, -1], '−2x₁ + x₂ − x₃'],
])('left side of %j is %s', (n, want) => {
  expect(coordinateLeftSide(n)).toBe(want);
});

test('no −0 anywhere', () => {
  const html = ebenenReadout({ p: [-0, 0, -0], r1: [1, -0, 0], r2: [-0, 1, 0] });
  expect(html).not.toMatch(/−0(?![,\d])/);
  expect(lines(html)[2]).toBe('Koordinatenform: x₃ = 0');
});
