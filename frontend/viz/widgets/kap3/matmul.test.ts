import { expect, test } from 'vitest';
import {
  allEntriesReadout,
  falkHtml,
  matmulReadout,
  product,
  randomEntry,
  resized,
  START_A,
  START_B,
} from './matmul';

const plain = (html: string) => html.replace(/<[^>]*>/g, '');
const lines = (html: string) => [...html.matchAll(/<p[^>]*>(.*?)<\/p>/g)].map((m) => m[1]);

test('the start: C = (22, 12, 6; −2, 0, 1) and the sum behind c₁₁', () => {
  expect(product(START_A, START_B)).toEqual([
    [22, 12, 6],
    [-2, 0, 1],
  ]);
  expect(lines(matmulReadout(START_A, START_B, [0, 0]))).toEqual([
    'A ist 2×3, B ist 3×3, also ist C = A·B eine 2×3-Matrix.',
    'c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁ + a₁₃·b₃₁',
    '= 1·1 + 0·(−1) + 3·7 = <b class="c-green">22</b>',
    '<span class="pill warn">B·A ist nicht definiert: B hat 3 Spalten, A hat 2 Zeilen.</span>',
  ]);
  expect(matmulReadout(START_A, START_B, [0, 0])).toContain('<p class="big">c₁₁ = ');
  expect(lines(matmulReadout(START_A, START_B, [1, 2]))[2]).toBe(
    '= (−1)·0 + 1·1 + 0·2 = <b class="c-green">1</b>',
  );
});

test('k = n: B·A is defined too, of another size', () => {
  const b = resized(START_B, 3, 2);
  expect(lines(matmulReadout(START_A, b, [1, 1]))).toEqual([
    'A ist 2×3, B ist 3×2, also ist C = A·B eine 2×2-Matrix.',
    'c₂₂ = a₂₁·b₁₂ + a₂₂·b₂₂ + a₂₃·b₃₂',
    '= (−1)·0 + 1·0 + 0·4 = <b class="c-green">0</b>',
    '<span class="pill info">B·A wäre auch definiert (3×2 · 2×3), ist aber meist eine andere Matrix.</span>',
  ]);
});

test('growing m keeps the old entries and fills the new column of A and row of B from −3 … 3', () => {
  const draws = [0, 0.999999, 0.5, 0.2];
  let k = 0;
  const random = () => draws[k++ % draws.length];
  const a = resized(START_A, 2, 4, random);
  const b = resized(START_B, 4, 3, random);
  expect(a).toEqual([
    [1, 0, 3, -3],
    [-1, 1, 0, 3],
  ]);
  expect(b.slice(0, 3)).toEqual(START_B);
  expect(b[3]).toEqual([0, -2, -3]);
  expect(resized(START_A, 1, 1)).toEqual([[1]]);
  const seen = new Set(Array.from({ length: 2000 }, () => randomEntry()));
  expect([...seen].sort()).toEqual([-1, -2, -3, 0, 1, 2, 3]);
});

test('the scheme: tag, B, A, C in grid order, the selection marked, every field named', () => {
  const html = falkHtml(START_A, START_B, [1, 2]);
  expect(
    html.match(/<span class="tag">Falk<\/span><div class="mgrid"[^>]*><input[^>]*class="b"/),
  ).not.toBeNull();
  expect(html.match(/class="a on-row"/g)).toHaveLength(3);
  expect(html.match(/class="b on-col"/g)).toHaveLength(3);
  expect(html).toContain('<button class="cell sel" data-i="1" data-j="2">1</button>');
  expect(html).toContain('data-i="2" data-j="0" value="7" aria-label="B 3,1"');
  expect(html).toContain(
    '<div class="mgrid cgrid" style="grid-template-columns: repeat(3, auto)">',
  );
});

test('every entry at once, and no "−0" for typed zeros or non-integers', () => {
  const all = plain(allEntriesReadout(START_A, START_B));
  expect(all).toContain('c₁₁ = 1·1 + 0·(−1) + 3·7 = 22');
  expect(all).toContain('c₂₃ = (−1)·0 + 1·1 + 0·2 = 1');
  const zeros = [
    [-0, 0.5],
    [-0.001, 2],
  ];
  const text = plain(allEntriesReadout(zeros, [[-0.004], [0]]));
  expect(text).not.toMatch(/−0(?![,\d])/);
  expect(text).toContain('c₂₁ = 0·0 + 2·0 = 0');
});
