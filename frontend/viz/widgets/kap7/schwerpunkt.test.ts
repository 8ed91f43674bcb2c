import { expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import { centroid, PRESETS, schwerpunktReadout } from './schwerpunkt';

const readout = (formula: string, a: number, b: number) =>
  schwerpunktReadout(compileFormula(formula), a, b);

test('"Dreieck": A = 4,5, xₛ = 2, yₛ = 1', () => {
  expect(readout('x', 0, 3)).toBe(
    '<p>Fläche A = ∫ f dx = 4,5</p>' +
      '<p>xₛ = ∫ x f dx / A = 9 / 4,5 = <b class="c-red">2</b></p>' +
      '<p>yₛ = ∫ f² dx / (2A) = 9 / 9 = <b class="c-red">1</b></p>',
  );
});

test.each(PRESETS.map((p) => [p.label, p] as const))('%s', (_, p) => {
  const want: Record<string, [number, number, number]> = {
    'Dreieck: f = x auf [0, 3]': [4.5, 2, 1],
    '√x auf [0, 4]': [16 / 3, 2.4, 0.75],
    'Parabelbogen 4 − x²': [32 / 3, 0, 1.6],
    'sin x auf [0, π]': [2, Math.PI / 2, Math.PI / 8],
  };
  const { area, s } = centroid(compileFormula(p.formula), p.a, p.b);
  const [A, xs, ys] = want[p.label];
  expect(area).toBeCloseTo(A, 4);
  expect(s![0]).toBeCloseTo(xs, 4);
  expect(s![1]).toBeCloseTo(ys, 4);
});

test('"Parabelbogen 4 − x²": xₛ = 0 without a minus sign', () => {
  expect(readoutLines(readout('4 - x^2', -2, 2))[1]).toBe('xₛ = ∫ x f dx / A = 0 / 10,6667 = 0');
});

test('f = x on [−1, 1]: area 0 and only the warning pill', () => {
  expect(readout('x', -1, 1)).toBe(
    '<p><span class="pill warn">Fläche 0: kein Schwerpunkt definiert.</span></p>',
  );
});

test('f negative at a, in the middle or at b: the reminder that the formulas need f ≥ 0', () => {
  expect(readoutLines(readout('x - 1', 0, 3)).at(-1)).toBe('Die Formeln gelten für f ≥ 0.');
  expect(readoutLines(readout('x', 0, 3)).at(-1)).not.toMatch(/f ≥ 0/);
});

test.each([
  [3, 3],
  [3, 0],
])('a = %d, b = %d: the warning, and no centroid of an earlier interval', (a, b) => {
  expect(readout('x', a, b)).toBe('<p><span class="pill warn">Bitte a &lt; b wählen.</span></p>');
});
