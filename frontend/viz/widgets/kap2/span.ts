// Linear combinations λu + μv, the dependence test u₁v₂ − u₂v₁ and Cramer's rule for a target b.
import {
  EPS,
  formatNumber as f,
  formatSigned as fs,
  vecOps,
  vectorHtml as vec,
  type Pt,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';

/** The λ and μ sliders reach from −COEFF_MAX to COEFF_MAX. */
export const COEFF_MAX = 4;
/** How close λu + μv must come to b to count as a hit. */
export const HIT_DISTANCE = 0.06;

export interface SpanState {
  u: Pt;
  v: Pt;
  b: Pt;
  lam: number;
  mu: number;
}

export function combination(u: Pt, v: Pt, lam: number, mu: number): Pt {
  return vecOps.add(vecOps.mul(u, lam), vecOps.mul(v, mu));
}

export function isHit({ u, v, b, lam, mu }: SpanState): boolean {
  return vecOps.norm(vecOps.sub(combination(u, v, lam, mu), b)) < HIT_DISTANCE;
}

/** λ*, μ* with λ*u + μ*v = b by Cramer's rule, or null when u and v are dependent. */
export function solveFor(u: Pt, v: Pt, b: Pt): { lam: number; mu: number } | null {
  const d = vecOps.det2(u, v);
  if (Math.abs(d) < EPS) return null;
  return { lam: vecOps.det2(b, v) / d, mu: vecOps.det2(u, b) / d };
}

/** What u and v span: the plane (a basis), a line through the origin, or only the origin. */
export type SpanKind = 'plane' | 'line' | 'origin';

export function spanKind(u: Pt, v: Pt): SpanKind {
  if (Math.abs(vecOps.det2(u, v)) > EPS) return 'plane';
  return vecOps.norm(u) > EPS || vecOps.norm(v) > EPS ? 'line' : 'origin';
}

const SPANS: Record<SpanKind, string> = {
  plane: `${pill('ok', 'linear unabhängig')} span{u, v} = ℝ², u und v bilden eine Basis der Ebene`,
  line: `${pill('bad', 'linear abhängig')} span{u, v} ist nur eine Gerade (gelb). Punkte daneben sind unerreichbar.`,
  origin: `${pill('bad', 'linear abhängig')} u und v sind beide der Nullvektor: span{u, v} = {0} ist nur der Ursprung. Jeder andere Punkt ist unerreichbar.`,
};

export function spanReadout(state: SpanState): string {
  const { u, v, lam, mu } = state;
  const d = vecOps.det2(u, v);
  const hit = isHit(state) ? pill('ok', 'Treffer: b erreicht') : '';
  const basis = SPANS[spanKind(u, v)];
  return [
    `<p>λu + μv = ${f(lam)}·${vec(u)} + ${f(mu)}·${vec(v)} = <b class="c-green">${vec(combination(u, v, lam, mu))}</b> ${hit}</p>`,
    `<p>Test auf Abhängigkeit: u₁v₂ − u₂v₁ = ${f(u[0])}·${fs(v[1])} − ${fs(u[1])}·${fs(v[0])} = <b>${f(d)}</b></p>`,
    `<p>${basis}</p>`,
  ].join('');
}

/** The paragraph the solve button appends after its render (`kind`: what u and v span). */
export function solveMessage(
  solution: { lam: number; mu: number } | null,
  kind: SpanKind = 'plane',
): string {
  if (!solution)
    return kind === 'origin'
      ? `<p>${pill('warn', 'u und v sind beide der Nullvektor: Nur der Ursprung ist erreichbar.')}</p>`
      : `<p>${pill('warn', 'u und v sind abhängig: Nur Punkte auf der gelben Geraden sind erreichbar.')}</p>`;
  const { lam, mu } = solution;
  if (Math.abs(lam) > COEFF_MAX || Math.abs(mu) > COEFF_MAX)
    return `<p>${pill('warn', `Exakt wäre λ = ${f(lam)}, μ = ${f(mu)}. Das liegt außerhalb der Regler.`)}</p>`;
  return `<p class="c-muted">Gelöst mit dem LGS λu + μv = b: λ = ${f(lam, 3)}, μ = ${f(mu, 3)} (eindeutig, da u, v eine Basis sind).</p>`;
}
