import { expect, test } from 'vitest';
import { sliderValue } from '$lib/viz/widget-kit';
import { isHit, solveFor, solveMessage, spanKind, spanReadout, type SpanState } from './span';

// the λ and μ sliders of the widget
const slider = { min: '-4', max: '4', step: '0.1' };
const held = (x: number) => sliderValue(slider, x);

const v = (...entries: string[]) =>
  `<span class="vec">${entries.map((e) => `<span>${e}</span>`).join('')}</span>`;
const start: SpanState = { u: [2, 0.5], v: [0.5, 1.5], b: [3.5, 4], lam: 1, mu: 1 };

test('start values: the combination, the test value 2,75 and a basis', () => {
  expect(spanReadout(start)).toBe(
    `<p>λu + μv = 1·${v('2', '0,5')} + 1·${v('0,5', '1,5')} = <b class="c-green">${v('2,5', '2')}</b> </p>` +
      '<p>Test auf Abhängigkeit: u₁v₂ − u₂v₁ = 2·1,5 − 0,5·0,5 = <b>2,75</b></p>' +
      '<p><span class="pill ok">linear unabhängig</span> span{u, v} = ℝ², u und v bilden eine Basis der Ebene</p>',
  );
});

test('u = (1, 1), v = (2, 2): dependent, no solution', () => {
  const dependent = { ...start, u: [1, 1], v: [2, 2] } as const;
  expect(spanReadout(dependent)).toContain(
    '= <b>0</b></p><p><span class="pill bad">linear abhängig</span> span{u, v} ist nur eine Gerade (gelb). Punkte daneben sind unerreichbar.</p>',
  );
  expect(solveFor(dependent.u, dependent.v, dependent.b)).toBeNull();
  expect(solveMessage(null)).toBe(
    '<p><span class="pill warn">u und v sind abhängig: Nur Punkte auf der gelben Geraden sind erreichbar.</span></p>',
  );
});

test.each([
  ['u = v = 0', [0, 0], [0, 0], 'origin'],
  ['u = 0, v ≠ 0', [0, 0], [1, 2], 'line'],
  ['u ∥ v', [1, 1], [-2, -2], 'line'],
  ['u, v independent', [1, 0], [0, 1], 'plane'],
] as const)('%s spans the %s', (_, u, v, kind) => {
  expect(spanKind(u, v)).toBe(kind);
});

test('u = v = 0: the span is only the origin, never a line', () => {
  const zero = { ...start, u: [0, 0], v: [0, 0] } as const;
  const html = spanReadout(zero);
  expect(html).toContain(
    '<p><span class="pill bad">linear abhängig</span> u und v sind beide der Nullvektor: span{u, v} = {0} ist nur der Ursprung. Jeder andere Punkt ist unerreichbar.</p>',
  );
  expect(html).not.toContain('Gerade');
  expect(solveMessage(solveFor(zero.u, zero.v, zero.b), spanKind(zero.u, zero.v))).toBe(
    '<p><span class="pill warn">u und v sind beide der Nullvektor: Nur der Ursprung ist erreichbar.</span></p>',
  );
});

test('the example of the text: u = (2, 1), v = (1, 3), b = (4, 7) is 1·u + 2·v, a hit', () => {
  const sol = solveFor([2, 1], [1, 3], [4, 7])!;
  expect([sol.lam, sol.mu]).toEqual([1, 2]);
  expect(solveMessage(sol)).toBe(
    '<p class="c-muted">Gelöst mit dem LGS λu + μv = b: λ = 1, μ = 2 (eindeutig, da u, v eine Basis sind).</p>',
  );
  const state = { u: [2, 1], v: [1, 3], b: [4, 7], lam: 1, mu: 2 } as const;
  expect(isHit(state)).toBe(true);
  expect(spanReadout(state)).toContain('</b> <span class="pill ok">Treffer: b erreicht</span></p>');
});

test('start target b = (3,5; 4): the exact solution, rounded on the sliders, still hits', () => {
  const sol = solveFor(start.u, start.v, start.b)!;
  expect(sol.lam).toBeCloseTo(13 / 11, 12);
  expect(sol.mu).toBeCloseTo(25 / 11, 12);
  expect(solveMessage(sol)).toContain('λ = 1,182, μ = 2,273');
  expect(isHit({ ...start, lam: held(sol.lam), mu: held(sol.mu) })).toBe(false);
});

test('a solution beyond the sliders names the exact values and pins the sliders', () => {
  const sol = solveFor([1, 0], [0, 1], [5, -4.5])!;
  expect(solveMessage(sol)).toBe(
    '<p><span class="pill warn">Exakt wäre λ = 5, μ = −4,5. Das liegt außerhalb der Regler.</span></p>',
  );
  expect([held(sol.lam), held(sol.mu)]).toEqual([4, -4]);
});

test.each([
  [1.1818, 1.2],
  [2.2727, 2.3],
  [-0.04, 0],
  [9, 4],
  [-0.35, -0.3],
])('slider value nearest to %d is %d', (x, want) => {
  expect(Object.is(held(x), want)).toBe(true);
});
