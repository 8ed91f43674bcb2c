import { describe, expect, test } from 'vitest';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import { CURVES, curvePoint, kurvenReadout, osculatingCircle } from './kurven';

const curve = (label: string) => CURVES.find((c) => c.label.startsWith(label))!;
const lines = (label: string, slider: number) => {
  const c = curve(label);
  return readoutLines(kurvenReadout(c, curvePoint(c, slider)));
};

test('the start: the circle of radius 2 at t = 0,942', () => {
  expect(lines('Kreis', 0.15)).toEqual([
    't = 0,942: Punkt (1,176; 1,618), Geschwindigkeit |(x′, y′)| = 2',
    'Bogenlänge bis hier: 1,885 \u00a0 gesamt: 12,5664',
    'Krümmung κ = (x′y″ − x″y′)/|v|³ = 0,5, Krümmungsradius 2',
    'Fläche A = ½∫(x y′ − x′ y) dt = 12,5664',
    'Umfang 4π ≈ 12,566, Fläche 4π, Krümmung überall 1/2',
  ]);
});

describe('the curves of the table', () => {
  // curve, slider, κ, total length, area (null: not closed)
  test.each<[string, number, number, number, number | null]>([
    ['Ellipse', 0.001, 3 / 1.5 ** 2, 14.5326, 4.5 * Math.PI],
    ['Ellipse', 0.25, 1.5 / 9, 14.5326, 4.5 * Math.PI],
    ['Kardioide', 0.25, 3 / (2 * Math.SQRT2), 8, 1.5 * Math.PI],
    ['Zykloide', 0.5, -0.25, 8, null],
  ])('%s at %d', (label, slider, kappa, length, area) => {
    const q = curvePoint(curve(label), slider);
    expect(q.kappa).toBeCloseTo(kappa, 3);
    expect(q.length).toBeCloseTo(length, 3);
    if (area === null) expect(q.area).toBeNull();
    else expect(q.area).toBeCloseTo(area, 4);
  });

  test('"Zykloide": length 8 and no area paragraph', () => {
    const text = lines('Zykloide', 0.5);
    expect(text[1]).toBe('Bogenlänge bis hier: 4 \u00a0 gesamt: 8');
    expect(text.some((l) => l.startsWith('Fläche A'))).toBe(false);
  });

  test('the osculating circle lies on the inner side: for the circle it is the circle itself', () => {
    const circle = osculatingCircle(curvePoint(curve('Kreis'), 0.3))!;
    expect(circle.radius).toBeCloseTo(2, 6);
    expect(circle.centre[0]).toBeCloseTo(0, 5);
    expect(circle.centre[1]).toBeCloseTo(0, 5);
  });
});

describe('where the speed vanishes', () => {
  test.each([0.001, 0.999])(
    'the cycloid near a cusp (slider %d): no circle, κ outside 10⁻⁶ … 50',
    (s) => {
      const q = curvePoint(curve('Zykloide'), s);
      expect(Math.abs(q.kappa!)).toBeGreaterThan(50);
      expect(osculatingCircle(q)).toBeNull();
    },
  );

  test('the cusp of the cardioid (t = π): the point stands still, κ is not defined', () => {
    // the difference quotients there are rounding noise: κ came out as an arbitrary huge number
    const q = curvePoint(curve('Kardioide'), 0.5);
    expect(q.speed).toBeLessThan(1e-9);
    expect(q.kappa).toBeNull();
    expect(osculatingCircle(q)).toBeNull();
    const text = lines('Kardioide', 0.5);
    expect(text[2]).toBe(
      'Krümmung κ = (x′y″ − x″y′)/|v|³ ist hier nicht definiert: Der Punkt steht still (Spitze der Kurve).',
    );
    expect(text.join(' ')).not.toMatch(/NaN|Infinity|∞|−0(?![,\d])/);
  });

  test('beside the cusp the curvature is finite again', () => {
    const q = curvePoint(curve('Kardioide'), 0.49);
    expect(q.kappa).not.toBeNull();
    expect(Number.isFinite(q.kappa!)).toBe(true);
  });
});
