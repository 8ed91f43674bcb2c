import { describe, expect, test } from 'vitest';
import type { Pt3 } from '$lib/viz';
import { crossFacts, kreuzproduktReadout, type KreuzproduktState } from './kreuzprodukt';

const start: KreuzproduktState = { x: [2, 0, 0], y: [1, 2, 0], z: [0.5, 0.5, 2], spat: false };
const text = (html: string) => html.replace(/<[^>]*>/g, ' ').replace(/\s+/g, ' ');

describe('the start vectors', () => {
  test('x × y = (0; 0; 4), area 4, orthogonal to both, worked out per component', () => {
    expect(crossFacts(start)).toEqual({ u: [0, 0, 4], p: 8 });
    expect(kreuzproduktReadout(start)).toBe(
      '<p>x × y = <span class="vec"><span>0·0 − 0·2</span><span>0·1 − 2·0</span><span>2·2 − 0·1</span></span>' +
        ' = <b class="c-green"><span class="vec"><span>0</span><span>0</span><span>4</span></span></b></p>' +
        '<p>Fläche Parallelogramm = ‖x × y‖ = <b>4</b></p>' +
        '<p>Probe: x · (x×y) = 0, &nbsp; y · (x×y) = 0 <span class="pill ok">steht senkrecht</span></p>',
    );
  });

  test('with the parallelepiped: the triple product 8 and the volume', () => {
    const html = kreuzproduktReadout({ ...start, spat: true });
    expect(html).toContain(
      '<p>Spatprodukt (x × y) · z = 0·0,5 + 0·0,5 + 4·2 = <b>8</b></p>' +
        '<p>Volumen V = |8| = <b class="c-violet">8</b> <span class="pill ok">x, y, z linear unabhängig</span></p>',
    );
  });
});

test.each<[string, Pt3, Pt3, Pt3, Pt3, number, string[]]>([
  // case, x, y, z, x × y, triple product, pills shown with the parallelepiped
  [
    'x and y swapped',
    [1, 2, 0],
    [2, 0, 0],
    [0.5, 0.5, 2],
    [0, 0, -4],
    -8,
    ['steht senkrecht', 'x, y, z linear unabhängig'],
  ],
  [
    'y a multiple of x',
    [2, 0, 0],
    [4, 0, 0],
    [0.5, 0.5, 2],
    [0, 0, 0],
    0,
    ['steht senkrecht', 'x × y = 0', 'komplanar'],
  ],
  [
    'z in the plane of x and y',
    [2, 0, 0],
    [1, 2, 0],
    [0.5, 0.5, 0],
    [0, 0, 4],
    0,
    ['steht senkrecht', 'komplanar'],
  ],
  [
    'x the zero vector',
    [0, 0, 0],
    [1, 2, 3],
    [1, 0, 0],
    [0, 0, 0],
    0,
    ['steht senkrecht', 'x × y = 0', 'komplanar'],
  ],
  [
    'a general triple',
    [1, -2, 3],
    [-1, 0.5, 2],
    [2, 1, -1],
    [-5.5, -5, -1.5],
    -14.5,
    ['steht senkrecht', 'x, y, z linear unabhängig'],
  ],
])('%s', (_, x, y, z, u, p, pills) => {
  const state = { x, y, z, spat: true };
  expect(crossFacts(state)).toEqual({ u, p });
  const html = kreuzproduktReadout(state);
  // each pill's text up to its colon
  expect([...html.matchAll(/<span class="pill \w+">([^<:]*)/g)].map((m) => m[1])).toEqual(pills);
});

test('negative components in parentheses, no −0, and the volume as an absolute value', () => {
  const html = kreuzproduktReadout({ x: [1, -2, 3], y: [-1, 0.5, 2], z: [2, 1, -1], spat: true });
  expect(text(html)).toContain('x × y = −2·2 − 3·0,5 3·(−1) − 1·2 1·0,5 − (−2)·(−1) =');
  expect(text(html)).toContain('Spatprodukt (x × y) · z = −5,5·2 + (−5)·1 + (−1,5)·(−1) = −14,5');
  expect(text(html)).toContain('Volumen V = |−14,5| = 14,5');
  const zeros = kreuzproduktReadout({ x: [-0, 0, -0], y: [0, -0, 0], z: [-0, 0, 0], spat: true });
  expect(text(zeros)).not.toMatch(/−0(?![,\d])/);
});
