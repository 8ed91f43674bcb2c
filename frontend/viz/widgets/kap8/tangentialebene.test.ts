import { expect, test } from 'vitest';
import { compileFormula } from '$lib/viz';
import { tangentPlane, tangentialebeneReadout } from './tangentialebene';

const fn = (text: string) => compileFormula(text, ['x', 'y']);

test('the start: x²/2 + xy/2 at (1; 0,5), word for word', () => {
  expect(tangentialebeneReadout(fn('x^2/2 + xy/2'), 1, 0.5)).toBe(
    '<p>Berührpunkt (1; 0,5; 0,75), f_x = 1,25, f_y = 0,5</p>' +
      '<p class="big">t(x, y) = 0,75 + 1,25(x − 1) + 0,5(y − 0,5)</p>' +
      '<p>= 1,25x + 0,5y − 0,75, &nbsp; Normalenvektor (f_x, f_y, −1) = (1,25; 0,5; −1) (grün umgedreht nach oben)</p>',
  );
});

test.each([
  // formula, x₀, y₀, the plane in point form, in normal form
  // at the origin the factors are x and y themselves
  ['x^2 + y^2', 0, 0, 't(x, y) = 0 + 0x + 0y', '= 0x + 0y + 0,'],
  // a negative point and negative slopes: "x + 1", "− 2(…)", never "− −"
  ['x^2 + y^2', -1, 0.5, 't(x, y) = 1,25 − 2(x + 1) + 1(y − 0,5)', '= −2x + 1y − 1,25,'],
  ['(x^2 - y^2)/2', 0.5, 0, 't(x, y) = 0,125 + 0,5(x − 0,5) + 0y', '= 0,5x + 0y − 0,125,'],
  ['x^2 + 2xy', 0.5, -1.5, 't(x, y) = −1,25 − 2(x − 0,5) + 1(y + 1,5)', '= −2x + 1y + 1,25,'],
])('%s at (%d; %d)', (text, x0, y0, point, normal) => {
  const html = tangentialebeneReadout(fn(text), x0, y0);
  expect(html).toContain(`<p class="big">${point}</p>`);
  expect(html).toContain(`<p>${normal} &nbsp;`);
  expect(html).not.toMatch(/− −|\+ −/);
});

test('the plane touches the surface and its normal points upwards, one unit long', () => {
  const plane = tangentPlane(fn('sin(x) cos(y)'), 0.5, -0.25);
  expect(plane.t(0.5, -0.25)).toBeCloseTo(Math.sin(0.5) * Math.cos(-0.25), 12);
  const [a, b, c] = plane.normal;
  expect([Math.hypot(a, b, c), c > 0]).toEqual([expect.closeTo(1, 12), true]);
  expect(a / c).toBeCloseTo(-Math.cos(0.5) * Math.cos(-0.25), 8);
});
