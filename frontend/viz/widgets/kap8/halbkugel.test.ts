import { expect, test } from 'vitest';
import { vecOps } from '$lib/viz';
import {
  boundaryCirculation,
  domeIntegral,
  domeNormal,
  domePoint,
  FIELDS,
  halbkugelReadout,
  volumeIntegral,
} from './halbkugel';

test('Gauß: the volume integral ≈ 50,2655 and the flux through the dome ≈ 50,265 (16π)', () => {
  expect(halbkugelReadout('gauss')).toBe(
    '<p>f = (x, y, z), div f = 3</p>' +
      '<p>∭ div f dV = 3 · ⅔π·2³ ≈ <b>50,2655</b> &nbsp; (16π = 50,2655)</p>' +
      '<p>Fluss durch die Kuppel ≈ <b>50,265</b>, durch den Boden 0 &nbsp; Summe ≈ 50,265</p>' +
      '<p class="c-muted">Grün: Normalen Φ_r × Φ_φ, rot: Feld f. Auf dem Boden steht f waagerecht, der Fluss dort ist 0.</p>',
  );
});

test('Stokes: ≈ 62,832 over the dome and 62,8319 around the boundary (20π)', () => {
  expect(halbkugelReadout('stokes')).toBe(
    '<p>f = (−2y, 3x, z), rot f = (0, 0, 5)</p>' +
      '<p>∬ rot f · do über die Kuppel ≈ <b>62,832</b> &nbsp; (20π = 62,8319)</p>' +
      '<p>∮ f · ds über den Randkreis (violett) = <b>62,8319</b></p>' +
      '<p class="c-muted">Der Randkreis wird gegen den Uhrzeigersinn durchlaufen (von oben gesehen), passend zur Normalen nach außen/oben.</p>',
  );
});

test.each([
  ['the flux of (x, y, z)', () => domeIntegral(FIELDS.gauss), 16 * Math.PI],
  ['the volume of div f = 3', volumeIntegral, 16 * Math.PI],
  ['the dome integral of rot f', () => domeIntegral(() => [0, 0, 5]), 20 * Math.PI],
  ['the circulation of (−2y, 3x, z)', () => boundaryCirculation(FIELDS.stokes), 20 * Math.PI],
  // the dome's area: the field of unit normals (x, y, z)/2
  ['the area 8π', () => domeIntegral(([x, y, z]) => [x / 2, y / 2, z / 2]), 8 * Math.PI],
])('%s', (_, integral, want) => {
  expect(integral()).toBeCloseTo(want, 3);
});

test('the normals Φ_ρ × Φ_φ point outwards: along the point, never downwards, finite at the rim', () => {
  for (const rho of [0, 0.8, 1.5, 1.99, 2])
    for (const phi of [0, 1, 4]) {
      const p = domePoint(rho, phi);
      const n = domeNormal(rho, phi);
      expect(n.every(Number.isFinite)).toBe(true);
      expect(n[2]).toBeGreaterThanOrEqual(0);
      expect(vecOps.norm(p)).toBeCloseTo(2, 12);
      // parallel to the point (the sphere's normal), except at the top where Φ_φ vanishes
      if (rho > 0 && rho < 2)
        expect(vecOps.norm(vecOps.cross(p, n)) / vecOps.norm(n)).toBeLessThan(1e-12);
    }
});
