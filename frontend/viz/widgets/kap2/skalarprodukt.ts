// Scalar product, norms, angle and projection of a onto b, with the readout HTML.
import {
  EPS,
  clamp,
  formatNumber as f,
  formatSigned as fs,
  vecOps,
  vectorHtml as vec,
  type Pt,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';

export interface ScalarFacts {
  s: number;
  na: number;
  nb: number;
  /** cos φ and φ (radians), when neither vector is zero. */
  angle: { c: number; phi: number } | null;
  /** a_b = k·b, when b is not zero. */
  projection: { k: number; p: Pt } | null;
}

export function scalarFacts(a: Pt, b: Pt): ScalarFacts {
  const s = vecOps.dot(a, b);
  const na = vecOps.norm(a);
  const nb = vecOps.norm(b);
  let angle: ScalarFacts['angle'] = null;
  if (na > EPS && nb > EPS) {
    const c = clamp(s / (na * nb), -1, 1);
    angle = { c, phi: Math.acos(c) };
  }
  const projection = nb > EPS ? { k: s / (nb * nb), p: vecOps.mul(b, s / (nb * nb)) } : null;
  return { s, na, nb, angle, projection };
}

export function anglePill(s: number): string {
  if (Math.abs(s) < EPS) return pill('ok', 'a · b = 0: a und b sind orthogonal (90°)');
  if (s > 0) return pill('info', 'a · b &gt; 0: spitzer Winkel (unter 90°)');
  return pill('bad', 'a · b &lt; 0: stumpfer Winkel (über 90°)');
}

/**
 * Why there is no angle: the zero vector has no direction (a · b = 0 then says nothing about
 * an angle); without b's direction there is no projection a_b either.
 */
export function undefinedAngle(
  aNonzero: boolean,
  bNonzero: boolean,
  showProjection: boolean,
): string {
  const which =
    !aNonzero && !bNonzero
      ? 'a und b sind der Nullvektor und haben'
      : `${aNonzero ? 'b' : 'a'} ist der Nullvektor und hat`;
  const projection =
    showProjection && !bNonzero ? ' Auch die Projektion a_b auf b gibt es nicht.' : '';
  return `${pill('warn', 'Winkel φ nicht definiert')} ${which} keine Richtung.${projection}`;
}

export function skalarproduktReadout(a: Pt, b: Pt, showProjection: boolean): string {
  const { s, na, nb, angle, projection } = scalarFacts(a, b);
  // a negative component is squared in parentheses: (−1)², not −1²
  const root = (v: Pt) => `√(${fs(v[0])}² + ${fs(v[1])}²)`;
  const parts = [
    `<p>a · b = a₁b₁ + a₂b₂ = ${f(a[0])}·${fs(b[0])} + ${f(a[1])}·${fs(b[1])} = <b>${f(s)}</b></p>`,
    `<p>‖a‖ = ${root(a)} = ${f(na, 3)} &nbsp; ‖b‖ = ${root(b)} = ${f(nb, 3)}</p>`,
  ];
  if (angle) {
    const deg = (angle.phi * 180) / Math.PI;
    parts.push(
      `<p>cos φ = ${f(s)} / (${f(na, 3)} · ${f(nb, 3)}) = ${f(angle.c, 3)} &nbsp;⇒&nbsp; φ = <b class="c-violet">${f(deg, 1)}°</b> (= ${f(angle.phi, 3)} rad)</p>`,
      `<p>${anglePill(s)}</p>`,
    );
  }
  if (!angle) parts.push(`<p>${undefinedAngle(na > EPS, nb > EPS, showProjection)}</p>`);
  if (showProjection && projection) {
    parts.push(
      `<p>a_b = (a·b)/(b·b) · b = ${f(s)}/${f(nb * nb)} · ${vec(b)} = <b class="c-green">${vec(projection.p)}</b>, Länge ${f(Math.abs(s) / nb, 3)}</p>`,
    );
  }
  return parts.join('');
}
