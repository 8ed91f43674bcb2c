import { expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { gradientAt, gradientReadout } from './gradient';

const fn = (text: string) => compileFormula(text, ['x', 'y']);

test('x² + 2xy at (1, 1) towards 315°: ∇f = (4; 2), ∂ᵥf = √2, word for word', () => {
  expect(gradientReadout(fn('x^2 + 2xy'), [1, 1], 315)).toBe(
    '<p>Punkt (1; 1): f = 3</p>' +
      '<p class="c-green">f_x = 4, f_y = 2, &nbsp; ∇f = (4; 2), |∇f| = 4,4721</p>' +
      '<p class="c-violet">v = (0,707; −0,707): ∂ᵥf = ∇f · v = <b>1,4142</b> &nbsp; (Winkel zu ∇f: 71,6°)</p>' +
      '<p class="c-muted">Maximal möglich ist |∇f| = 4,472 in Gradientenrichtung. (Gradientenpfeil verkürzt gezeichnet)</p>',
  );
});

test.each([
  // formula, point, angle, what the readout also says
  ['x^2 + 2xy', [1, 1], 27, '∂ᵥf = ∇f · v = <b>4,472</b>'],
  [
    'x^2 + y^2',
    [1, 1],
    135,
    'v steht senkrecht auf ∇f: Du läufst entlang der Höhenlinie. (Gradientenpfeil',
  ],
  ['x^2 + y^2', [0.5, 0], 90, 'v steht senkrecht auf ∇f: Du läufst entlang der Höhenlinie.</p>'],
  ['x^2 + y^2', [0.5, 0], 0, 'Maximal möglich ist |∇f| = 1 in Gradientenrichtung.</p>'],
  ['x^2 - y^2', [1, -1], 180, '(Winkel zu ∇f: 135°)'],
] as const)('%s at %j towards %d°: "%s"', (text, p, theta, words) => {
  expect(gradientReadout(fn(text), p, theta)).toContain(words);
});

test('where ∇f = 0 the arrow has no length, the angle is 0 and v runs along the level line', () => {
  const g = gradientAt(fn('x^2 + y^2'), [0, 0], 315);
  expect([g.length, g.angle, g.k]).toEqual([0, 0, 0]);
  const html = gradientReadout(fn('x^2 + y^2'), [0, 0], 315);
  expect(html).toContain('∂ᵥf = ∇f · v = <b>0</b> &nbsp; (Winkel zu ∇f: 0°)');
  expect(html).toContain('v steht senkrecht auf ∇f: Du läufst entlang der Höhenlinie.</p>');
});

test('the arrow is drawn at most 1,6 long, in the direction of ∇f', () => {
  const g = gradientAt(fn('x^2 + 2xy'), [1, 1], 0);
  expect(Math.hypot(g.k * g.fx, g.k * g.fy)).toBeCloseTo(1.6, 9);
  expect(gradientAt(fn('x^2 + y^2'), [0.25, 0], 0).k).toBeCloseTo(1, 9);
});

test('outside the domain the readout shows "–", never NaN', () => {
  expect(gradientReadout(fn('ln(x)'), [-1, 0], 0)).not.toMatch(/NaN|undefined/);
  expect(gradientReadout(fn('ln(x)'), [-1, 0], 0)).toContain('f = –');
});
