import { expect, test } from 'vitest';
import { interpolationReadout, parabola, polynomialText, type Values } from './interpolation';

test.each([
  [[2, 1, 4], '2t² − 3t + 2'],
  [[3, 3, 3], '3'],
  [[0, 0, 0], '0'],
  [[0, 1, 4], 't²'],
  [[2, 3, 4], 't + 2'],
  [[1, 0, 1], 't² − 2t + 1'],
  [[-0.5, 1, 0], '−1,25t² + 2,75t − 0,5'],
  [[0, -1, -4], '−t²'],
] as [Values, string][])('values %j give p(t) = %s', (p, text) => {
  expect(polynomialText(p)).toBe(text);
  const f = parabola(p);
  expect([f(0), f(1), f(2)].map((y, i) => y - p[i]).every((d) => Math.abs(d) < 1e-12)).toBe(true);
});

test('the readout of the start values: system, matrix form, solution and parabola', () => {
  const vec = (...e: string[]) =>
    `<span class="vec">${e.map((x) => `<span>${x}</span>`).join('')}</span>`;
  expect(interpolationReadout([2, 1, 4])).toBe(
    '<p>Bedingungen p(tᵢ) = pᵢ ergeben das LGS:</p>' +
      '<p>x₀ = 2<br>x₀ + x₁ + x₂ = 1<br>x₀ + 2x₁ + 4x₂ = 4</p>' +
      '<p>In Matrixform A x = b: <span class="mat" style="--cols:3"><span>1</span><span>0</span><span>0</span>' +
      '<span>1</span><span>1</span><span>1</span><span>1</span><span>2</span><span>4</span></span> ' +
      `${vec('x₀', 'x₁', 'x₂')} = ${vec('2', '1', '4')}</p>` +
      '<p>Lösung: x₀ = 2, x₁ = −3, x₂ = 2</p>' +
      '<p class="big c-green">p(t) = 2t² − 3t + 2</p>',
  );
});

test('no "−0" when a coefficient comes out as minus zero', () => {
  // p₀ = −0 and the values on a line through the origin: x₀ = −0, x₂ = 0
  const html = interpolationReadout([-0, 0.5, 1]);
  expect(html).toContain('Lösung: x₀ = 0, x₁ = 0,5, x₂ = 0');
  expect(html.replace(/<[^>]*>/g, ' ')).not.toMatch(/−0(?![,\d])/);
});
