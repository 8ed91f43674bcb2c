// The integral theorems of Gauß and Stokes on the upper half sphere of radius 2: the dome and
// its normals, the fields, and both sides of each theorem computed numerically.
import { formatNumber as f, simpson, vecOps, type Pt3 } from '$lib/viz';

export type Theorem = 'gauss' | 'stokes';

export const RADIUS = 2;

type Field = (p: Pt3) => Pt3;

/** The field of each theorem: a source for Gauß, a vortex about x₃ for Stokes. */
export const FIELDS: Record<Theorem, Field> = {
  gauss: ([x, y, z]) => [x, y, z],
  stokes: ([x, y, z]) => [-2 * y, 3 * x, z],
};
/** rot f of the Stokes field, the same everywhere. */
export const ROT_STOKES: Pt3 = [0, 0, 5];

/** The dome's point over (ρ cos φ, ρ sin φ). */
export function domePoint(rho: number, phi: number): Pt3 {
  return [rho * Math.cos(phi), rho * Math.sin(phi), Math.sqrt(Math.max(0, RADIUS ** 2 - rho ** 2))];
}

/** Φ_ρ × Φ_φ of the parametrisation over the disc: it points outwards and upwards. */
export function domeNormal(rho: number, phi: number): Pt3 {
  const w = Math.sqrt(Math.max(1e-12, RADIUS ** 2 - rho ** 2));
  return [(rho ** 2 * Math.cos(phi)) / w, (rho ** 2 * Math.sin(phi)) / w, rho];
}

/**
 * ∬ F · do over the dome, in spherical angles: the point 2r̂ with the surface element
 * 4 sin θ r̂ dθ dφ, 80 × 60 intervals.
 */
export function domeIntegral(F: Field): number {
  return simpson(
    (theta) =>
      simpson(
        (phi) => {
          const n: Pt3 = [
            Math.sin(theta) * Math.cos(phi),
            Math.sin(theta) * Math.sin(phi),
            Math.cos(theta),
          ];
          return vecOps.dot(F(vecOps.mul(n, RADIUS)), n) * RADIUS ** 2 * Math.sin(theta);
        },
        0,
        2 * Math.PI,
        60,
      ),
    0,
    Math.PI / 2,
    80,
  );
}

/** ∭ div f dV over the half ball with div f = 3: discs of height dz, in rings of radius ρ. */
export function volumeIntegral(): number {
  return simpson(
    (z) => simpson((rho) => 6 * Math.PI * rho, 0, Math.sqrt(RADIUS ** 2 - z ** 2), 60),
    0,
    RADIUS,
    200,
  );
}

/** ∮ f · ds around the boundary circle in the plane x₃ = 0, anticlockwise from above. */
export function boundaryCirculation(F: Field): number {
  return simpson(
    (t) => {
      const p: Pt3 = [RADIUS * Math.cos(t), RADIUS * Math.sin(t), 0];
      return vecOps.dot(F(p), [-RADIUS * Math.sin(t), RADIUS * Math.cos(t), 0]);
    },
    0,
    2 * Math.PI,
    400,
  );
}

export function halbkugelReadout(theorem: Theorem): string {
  if (theorem === 'gauss') {
    const flux = f(domeIntegral(FIELDS.gauss), 3);
    return [
      '<p>f = (x, y, z), div f = 3</p>',
      `<p>∭ div f dV = 3 · ⅔π·2³ ≈ <b>${f(volumeIntegral(), 4)}</b> &nbsp; (16π = ${f(16 * Math.PI, 4)})</p>`,
      `<p>Fluss durch die Kuppel ≈ <b>${flux}</b>, durch den Boden 0 &nbsp; Summe ≈ ${flux}</p>`,
      '<p class="c-muted">Grün: Normalen Φ_r × Φ_φ, rot: Feld f. Auf dem Boden steht f waagerecht, der Fluss dort ist 0.</p>',
    ].join('');
  }
  return [
    '<p>f = (−2y, 3x, z), rot f = (0, 0, 5)</p>',
    `<p>∬ rot f · do über die Kuppel ≈ <b>${f(
      domeIntegral(() => ROT_STOKES),
      3,
    )}</b> &nbsp; (20π = ${f(20 * Math.PI, 4)})</p>`,
    `<p>∮ f · ds über den Randkreis (violett) = <b>${f(boundaryCirculation(FIELDS.stokes), 4)}</b></p>`,
    '<p class="c-muted">Der Randkreis wird gegen den Uhrzeigersinn durchlaufen (von oben gesehen), passend zur Normalen nach außen/oben.</p>',
  ].join('');
}
