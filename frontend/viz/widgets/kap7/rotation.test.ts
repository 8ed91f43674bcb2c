import { expect, test } from 'vitest';
import { readoutLines } from '$lib/viz/widgets/shared/readout-lines';
import { lateralSurface, rotationReadout, SOLIDS, volume, wireModel } from './rotation';

const solid = (label: string) => SOLIDS.find((s) => s.label.startsWith(label))!;

test('"Zylinder": V = 6,2832, M ≈ 12,565 (the surface integral runs over [10⁻⁴, 2 − 10⁻⁴])', () => {
  expect(rotationReadout(solid('Zylinder'))).toBe(
    '<p>Volumen V = π∫ f(x)² dx = <b class="c-green">6,2832</b></p>' +
      '<p>Mantelfläche M = 2π∫ f·√(1 + f′²) dx ≈ <b>12,565</b></p>' +
      '<p class="c-muted">Formel zum Vergleich: πr²h = 2π ≈ 6,283</p>',
  );
});

test.each<[string, string, string]>([
  ['Kegel', '2,0944', '7,024'],
  ['Kugel', '33,5103', '50,263'],
  ['Paraboloid', '14,1372', '24,017'],
  ['Trichter', '5,236', '18,099'],
])('"%s": V = %s, M ≈ %s', (label, v, m) => {
  const [vLine, mLine] = readoutLines(rotationReadout(solid(label)));
  expect(vLine).toBe(`Volumen V = π∫ f(x)² dx = ${v}`);
  expect(mLine).toBe(`Mantelfläche M = 2π∫ f·√(1 + f′²) dx ≈ ${m}`);
});

test('the numbers against the closed forms', () => {
  expect(volume(solid('Kugel'))).toBeCloseTo((32 * Math.PI) / 3, 6);
  expect(volume(solid('Trichter'))).toBeCloseTo(Math.PI * (2 - 1 / 3), 6);
  // the cone's slant height √5 over the radius 1: π r s = π√5
  expect(lateralSurface(solid('Kegel'))).toBeCloseTo(Math.PI * Math.sqrt(5), 2);
  // the paraboloid's in closed form: 2π∫√(x + 1/4) dx = (4π/3)((13/4)^{3/2} − 1/8)
  expect(lateralSurface(solid('Paraboloid'))).toBeCloseTo(
    ((4 * Math.PI) / 3) * (3.25 ** 1.5 - 0.125),
    2,
  );
});

test('the wire model: 15 rings and 16 meridians on the surface, centred on the axis', () => {
  const s = solid('Kugel');
  const { lattice, curve } = wireModel(s);
  expect(lattice.map((l) => l.length)).toEqual([...Array(15).fill(49), ...Array(16).fill(41)]);
  expect(curve).toHaveLength(61);
  for (const line of lattice)
    for (const [x, y, z] of line) expect(Math.hypot(x, y, z)).toBeCloseTo(2, 12);
  const cone = wireModel(solid('Kegel'));
  expect(cone.curve[0]).toEqual([-1, 0, 0]);
  expect(cone.curve.at(-1)![0]).toBe(1);
});
