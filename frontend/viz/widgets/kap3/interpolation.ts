// The parabola p(t) = x₀ + x₁t + x₂t² through three points at t = 0, 1, 2, and the linear
// system its coefficients solve.
import { formatNumber as f, formatPolynomial, matrixHtml, vectorHtml } from '$lib/viz';

/** The values p₀, p₁, p₂ at t = 0, 1, 2. */
export type Values = readonly [number, number, number];

/** x₀, x₁, x₂ of p(t) = x₀ + x₁t + x₂t². */
export function coefficients([p0, p1, p2]: Values): [number, number, number] {
  const x2 = (p2 - 2 * p1 + p0) / 2;
  return [p0, p1 - p0 - x2, x2];
}

export function parabola(p: Values): (t: number) => number {
  const [x0, x1, x2] = coefficients(p);
  return (t) => x0 + t * (x1 + t * x2);
}

/** "2t² − 3t + 2": terms below 10⁻¹² left out, a coefficient 1 not written before t. */
export function polynomialText(p: Values): string {
  const [x0, x1, x2] = coefficients(p);
  return formatPolynomial([x2, x1, x0], 't', 3);
}

export function interpolationReadout(p: Values): string {
  const [p0, p1, p2] = p;
  const [x0, x1, x2] = coefficients(p);
  const system = matrixHtml([
    [1, 0, 0],
    [1, 1, 1],
    [1, 2, 4],
  ]);
  return [
    '<p>Bedingungen p(tᵢ) = pᵢ ergeben das LGS:</p>',
    `<p>x₀ = ${f(p0)}<br>x₀ + x₁ + x₂ = ${f(p1)}<br>x₀ + 2x₁ + 4x₂ = ${f(p2)}</p>`,
    `<p>In Matrixform A x = b: ${system} ${vectorHtml(['x₀', 'x₁', 'x₂'])} = ${vectorHtml([...p])}</p>`,
    `<p>Lösung: x₀ = ${f(x0, 3)}, x₁ = ${f(x1, 3)}, x₂ = ${f(x2, 3)}</p>`,
    `<p class="big c-green">p(t) = ${polynomialText(p)}</p>`,
  ].join('');
}
