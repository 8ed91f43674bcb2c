import { describe, expect, test } from 'vitest';
import {
  elementBox,
  elementEdges,
  elementVolume,
  koordinatenReadout,
  pointOf,
  type KoordinatenState,
} from './koordinaten';

const start: KoordinatenState = { mode: 'kugel', r: 1.8, phi: 40, s: 60 };
const zyl: KoordinatenState = { mode: 'zyl', r: 1.8, phi: 40, s: 0.5 };

describe('the start: r = 1,8, φ = 40°, ψ = 60°', () => {
  test('the point (1,194; 1,002; 0,9), the approximation 0,1203 and the exact volume 0,1568', () => {
    expect(koordinatenReadout(start)).toBe(
      '<p>Punkt (x; y; z) = (1,194; 1,002; 0,9)</p>' +
        '<p>x = r cos φ sin ψ, y = r sin φ sin ψ, z = r cos ψ</p>' +
        '<p class="c-green">Volumenelement mit dr = dφ = dψ = 0,35: r² sin ψ · d³ ≈ <b>0,1203</b> &nbsp; (exakt 0,1568)</p>' +
        '<p class="c-muted">Bei gleichen Schrittweiten ist das grüne Stück weiter außen größer: Darum steht r² sin ψ im Integral.</p>',
    );
  });

  test('in cylindrical coordinates "dz" and the factor r', () => {
    expect(koordinatenReadout(zyl)).toBe(
      '<p>Punkt (x; y; z) = (1,379; 1,157; 0,5)</p>' +
        '<p>x = r cos φ, y = r sin φ, z = z</p>' +
        '<p class="c-green">Volumenelement mit dr = dφ = dz = 0,35: r · d³ ≈ <b>0,0772</b> &nbsp; (exakt 0,0847)</p>' +
        '<p class="c-muted">Bei gleichen Schrittweiten ist das grüne Stück weiter außen größer: Darum steht r im Integral.</p>',
    );
  });
});

test('r from 1 to 2 makes the approximation four times as large', () => {
  const at = (r: number) => elementVolume({ ...start, r }).approx;
  expect(at(2) / at(1)).toBeCloseTo(4, 12);
});

describe('the element stays inside 0° ≤ ψ ≤ 180°', () => {
  // the old box [ψ, ψ + 20,05°] reached past 180° from ψ = 160° on: at 175° its exact volume
  // was −0,031 (r = 1,8)
  test.each([5, 60, 90, 159, 160, 170, 175])('at ψ = %d° the exact volume is positive', (psi) => {
    const box = elementBox({ ...start, s: psi });
    expect(box.third[0]).toBeGreaterThanOrEqual(0);
    expect(box.third[1]).toBeLessThanOrEqual(180);
    // the point stays a corner of the element
    expect(box.third).toContain(psi);
    expect(elementVolume({ ...start, s: psi }).exact).toBeGreaterThan(0);
  });

  test('near both poles the element is alike, and the approximation stays near the exact volume', () => {
    for (const psi of [5, 175]) {
      const { exact, approx } = elementVolume({ ...start, s: psi });
      expect(exact / approx).toBeGreaterThan(1);
      expect(exact / approx).toBeLessThan(4);
    }
    // the box at 175° is [154,95°; 175°], the mirror image of the one at 5°
    const exact = (psi: number) => elementVolume({ ...start, s: psi }).exact;
    expect(exact(175)).toBeCloseTo(exact(5), 12);
  });
});

test('the 12 edges of the element start and end on its corners and bend with the angles', () => {
  const edges = elementEdges(start);
  expect(edges).toHaveLength(12);
  for (const edge of edges) expect(edge).toHaveLength(9);
  const corner = pointOf(start);
  const atCorner = edges.filter((e) =>
    [e[0], e.at(-1)!].some((p) => Math.hypot(...p.map((c, i) => c - corner[i])) < 1e-12),
  );
  expect(atCorner).toHaveLength(3);
  // the edge along φ at r = 1,8 is an arc of radius r sin ψ around the axis
  const arc = edges.find((e) => e[0][2] === e[8][2] && Math.hypot(e[0][0], e[0][1]) < 1.6)!;
  for (const p of arc) expect(Math.hypot(p[0], p[1])).toBeCloseTo(1.8 * Math.sin(Math.PI / 3), 12);
});

test('no −0 in a readout', () => {
  for (const s of [
    { mode: 'kugel', r: 1, phi: 90, s: 90 },
    { mode: 'zyl', r: 1, phi: 180, s: 0 },
  ] as KoordinatenState[])
    expect(koordinatenReadout(s)).not.toMatch(/−0(?![,\d])/);
});
