import { describe, expect, test } from 'vitest';
import { angleText, cx, cxText, infoParagraph, komplexReadout, powers, roots } from './komplex';
import type { Pt } from '$lib/viz';

const z1: Pt = [2, 1];
const z2: Pt = [1, 1.5];

describe('arithmetic', () => {
  test('z₁·z₂ = 0,5 + 4i and z₁/z₂ = 1,08 − 0,62i', () => {
    expect(cxText(cx.mul(z1, z2))).toBe('0,5 + 4i');
    expect(cxText(cx.div(z1, z2))).toBe('1,08 − 0,62i');
    expect(cx.div(z1, z2)[0]).toBeCloseTo(3.5 / 3.25, 12);
  });

  test.each([
    [[1, 0], 0],
    [[0, 1], 90],
    [[-1, 0], 180],
    [[0, -1], 270],
    [[1, -1e-12], 360 - 5.7e-11],
  ] as const)('arg %j is %d° in [0°, 360°)', (z, deg) => {
    expect((cx.arg(z) * 180) / Math.PI).toBeCloseTo(deg, 6);
  });

  test('powers of 1 + i and the cube roots of 8', () => {
    expect(powers([1, 1], 4)).toEqual([
      [1, 0],
      [1, 1],
      [0, 2],
      [-2, 2],
      [-4, 0],
    ]);
    const r = roots([8, 0], 3);
    expect(r.map(cxText)).toEqual(['2 + 0i', '−1 + 1,73i', '−1 − 1,73i']);
  });
});

test.each([
  [[2, 1], '2 + 1i'],
  [[1.5, -2], '1,5 − 2i'],
  [[0, 0], '0 + 0i'],
  [[-1, -2.4e-16], '−1 + 0i'],
  [[-1.8e-16, -1], '0 − 1i'],
] as const)('%j is written %s (never "−0")', (z, want) => {
  expect(cxText(z)).toBe(want);
});

test('info paragraph and angle text', () => {
  expect(angleText(Math.PI / 2)).toBe('90°');
  expect(infoParagraph(z1, 'z₁')).toBe(
    '<p>z₁ = 2 + 1i &nbsp; |z₁| = 2,236, &nbsp; φ = 26,6° (0,464 rad) &nbsp; ⇒ z₁ = 2,24·e^(i·0,46)</p>',
  );
});

describe('readouts of the operations (after the info paragraphs)', () => {
  const tail = (op: Parameters<typeof komplexReadout>[0], a = z1, b = z2, n = 3) =>
    komplexReadout(op, a, b, n).replace(/^(<p>z[₁₂] = .*?<\/p>)+/, '');

  test.each([
    [
      'add',
      '<p>z₁ + z₂ = (2 + 1) + (1 + 1,5)i = <b class="c-green">3 + 2,5i</b></p><p class="c-muted">Wie bei Vektoren: Realteile addieren, Imaginärteile addieren.</p>',
    ],
    [
      'mul',
      '<p>Beträge multiplizieren: 2,236 · 1,803 = 4,031</p><p>Winkel addieren: 26,6° + 56,3° = 82,9°</p>' +
        '<p>z₁·z₂ = (2·1 − 1·1,5) + (2·1,5 + 1·1)i = <b class="c-green">0,5 + 4i</b></p>',
    ],
    [
      'div',
      '<p>Beträge dividieren: 2,236 / 1,803 = 1,24</p><p>Winkel subtrahieren: 26,6° − 56,3° = −29,7°</p>' +
        '<p>z₁/z₂ = z₁·z̄₂ / |z₂|² = <b class="c-green">1,08 − 0,62i</b></p>',
    ],
    [
      'conj',
      '<p>z̄₁ = 2 − 1i: Spiegelung an der reellen Achse.</p><p>z₁ · z̄₁ = a² + b² = 5 = |z₁|² (immer reell)</p>',
    ],
    [
      'pow',
      '<p>de Moivre: z₁ⁿ = rⁿ · e^(i·nφ) mit n = 3</p><p>|z₁|^3 = 2,236^3 = 11,18, &nbsp; n·φ = 3·26,6° = 79,7°</p><p>z₁^3 = <b class="c-green">2 + 11i</b></p>',
    ],
  ] as const)('%s', (op, want) => {
    expect(tail(op)).toBe(want);
  });

  test('the info paragraphs: z₂ only for sum, product and quotient', () => {
    expect(komplexReadout('mul', z1, z2, 3).match(/<p>z₂ = /g)).toHaveLength(1);
    expect(komplexReadout('conj', z1, z2, 3)).not.toContain('<p>z₂ = ');
  });

  test('square roots of 4i and the angle step', () => {
    expect(tail('root', [0, 4], z2, 2)).toBe(
      '<p>|zₖ| = ⁿ√|z₁| = 4^(1/2) = 2 (violetter Kreis)</p>' +
        '<p>Winkel: (φ + 2kπ)/n = (90° + k·360°)/2, also Abstand 180° zwischen den Wurzeln</p>' +
        '<p>z₀ = 1,41 + 1,41i</p><p>z₁ = −1,41 − 1,41i</p>',
    );
  });

  test('eight roots 45° apart, labelled z₀ … z₇', () => {
    const html = tail('root', [1, 0], z2, 8);
    expect(html).toContain('also Abstand 45° zwischen den Wurzeln');
    expect(html.match(/<p>z[₀-₇] = /g)).toHaveLength(8);
    expect(html).not.toMatch(/−0(?![,\d])/);
  });

  test('degenerate input: division by 0 and roots of 0', () => {
    expect(komplexReadout('div', z1, [0, 0], 3)).toMatch(
      /<p>z₂ = 0 \+ 0i .*<\/p><p><span class="pill bad">Division durch 0 ist nicht definiert\.<\/span><\/p>$/,
    );
    expect(tail('root', [0, 0], z2, 3)).toBe(
      '<p><span class="pill warn">Wurzeln aus 0: nur z = 0</span></p>',
    );
  });
});
