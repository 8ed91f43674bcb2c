import { describe, expect, test } from 'vitest';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import { lineThrough, linReadout, quadratic, quadReadout } from './parabel';

describe('the parabola', () => {
  test('at the start (a = 1, b = −1, c = −2): p, q, D, the roots −1 and 2, the vertex', () => {
    expect(quadReadout(1, -1, -2)).toBe(
      '<p class="big">f(x) = 1x² − 1x − 2</p>' +
        '<p>Normalform: p = b/a = −1, q = c/a = −2</p>' +
        '<p>D = p²/4 − q = 0,25 − (−2) = <b>2,25</b></p>' +
        '<p>x₁,₂ = −p/2 ± √D = 0,5 ± 1,5, also <b class="c-green">x₁ = −1, x₂ = 2</b></p>' +
        '<p><span class="pill ok">D &gt; 0: zwei Nullstellen</span></p>' +
        '<p>Scheitel S = (−b/(2a); c − b²/(4a)) = (0,5; −2,25)</p>',
    );
  });

  test.each([
    // a, b, c, roots, vertex, the verdict line
    [1, -2, 1, [1], [1, 0], 'D = 0: doppelte Nullstelle (Berührpunkt)'],
    [1, -2, 2, [], [1, 1], 'D < 0: keine reelle Nullstelle'],
    [-0.5, 0, 2, [-2, 2], [0, 2], 'D > 0: zwei Nullstellen'],
    // slider steps of 0.1 leave D a few ulps off zero: still one double root
    [0.3, 0.6, 0.3, [-1], [-1, 0], 'D = 0: doppelte Nullstelle (Berührpunkt)'],
  ])('a = %d, b = %d, c = %d', (a, b, c, roots, vertex, verdict) => {
    const q = quadratic(a, b, c);
    expect(q.roots.map((r) => Number(r.toFixed(9)))).toEqual(roots);
    expect(q.vertex.map((v) => Number(v.toFixed(9)))).toEqual(vertex);
    expect(readoutLines(quadReadout(a, b, c))).toContain(verdict);
  });

  test('the double root, a = 0, and signs of zero', () => {
    expect(readoutLines(quadReadout(1, -2, 1))).toContain('x₁ = x₂ = 1');
    expect(quadReadout(0, 2, 1)).toBe(
      '<p><span class="pill warn">a = 0: keine Parabel, sondern eine Gerade.</span></p>',
    );
    const zeros = readoutLines(quadReadout(1, -0, -0));
    expect(zeros[0]).toBe('f(x) = 1x² + 0x + 0');
    expect(zeros.join(' ')).not.toMatch(/−0(?![,\d])/);
  });
});

describe('the line through two points', () => {
  test('at the start: P₁ (−2; −1), P₂ (2; 1)', () => {
    expect(linReadout([-2, -1], [2, 1])).toBe(
      '<p>m = Δy/Δx = 2 / 4 = <b>0,5</b></p>' +
        '<p>Punkt-Steigungs-Form: y = −1 + 0,5·(x − (−2))</p>' +
        '<p class="big">f(x) = 0,5x + 0</p>',
    );
  });

  test('a falling line, a negative intercept, and binary noise in b never read "− 0"', () => {
    expect(readoutLines(linReadout([0, 1], [2, -3]))).toEqual([
      'm = Δy/Δx = −4 / 2 = −2',
      'Punkt-Steigungs-Form: y = 1 + (−2)·(x − 0)',
      'f(x) = −2x + 1',
    ]);
    expect(readoutLines(linReadout([1, -1.5], [3, -0.5]))[2]).toBe('f(x) = 0,5x − 2');
    // b comes out as −4,4·10⁻¹⁶ here
    expect(lineThrough([-3, -2.8], [1.5, 1.4])!.b).toBeLessThan(0);
    expect(readoutLines(linReadout([-3, -2.8], [1.5, 1.4]))[2]).toBe('f(x) = 0,933x + 0');
  });

  test('the same x twice: a vertical line, no function', () => {
    expect(lineThrough([1, 0], [1, 3])).toBeNull();
    expect(linReadout([1, 0], [1, 3])).toBe(
      '<p><span class="pill warn">Beide Punkte haben dasselbe x: senkrechte Gerade, keine Funktion.</span></p>',
    );
  });
});
