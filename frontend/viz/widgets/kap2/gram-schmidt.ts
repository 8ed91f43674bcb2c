// Gram–Schmidt for two plane vectors, step by step, with the readout of each step.
import { EPS, clamp, formatNumber as f, vecOps, vectorHtml as vec, type Pt } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export const LAST_STEP = 4;

/** How the two vectors stand to each other before the procedure starts. */
export type PairState = 'nullvektor' | 'abhaengig' | 'senkrecht' | 'schief';

export interface GramSchmidtFacts {
  y1: Pt;
  /** ⟨y₁,y₁⟩ */
  c: number;
  /** ⟨x₂,y₁⟩ */
  dot21: number;
  /** the projection of x₂ onto y₁ */
  p: Pt;
  y2: Pt;
  e1: Pt;
  e2: Pt;
  /** angle between x₁ and x₂ in degrees */
  gamma: number;
  state: PairState;
}

export function gramSchmidt(x1: Pt, x2: Pt): GramSchmidtFacts {
  const y1 = x1;
  const c = vecOps.dot(y1, y1);
  const dot21 = vecOps.dot(x2, y1);
  const k = c > EPS ? dot21 / c : 0;
  const p = vecOps.mul(y1, k);
  const y2 = vecOps.sub(x2, p);
  const n2 = vecOps.norm(y2);
  const e1 = vecOps.mul(y1, 1 / (c > 0 ? Math.sqrt(c) : 1));
  const e2 = vecOps.mul(y2, 1 / (n2 > 0 ? n2 : 1));
  const norms = vecOps.norm(x1) * vecOps.norm(x2) || 1;
  const gamma = (Math.acos(clamp(vecOps.dot(x1, x2) / norms, -1, 1)) * 180) / Math.PI;
  const state: PairState =
    c <= EPS
      ? 'nullvektor'
      : n2 < EPS
        ? 'abhaengig'
        : Math.abs(dot21) < EPS
          ? 'senkrecht'
          : 'schief';
  return { y1, c, dot21, p, y2, e1, e2, gamma, state };
}

function startText(x1: Pt, x2: Pt, { state, gamma }: GramSchmidtFacts): string {
  const pair = `x₁ = ${vec(x1)}, x₂ = ${vec(x2)} sind`;
  if (state === 'nullvektor')
    return `${pair} linear abhängig, denn x₁ ist der Nullvektor: Ab Schritt 2 bricht das Verfahren ab.`;
  if (state === 'abhaengig')
    return `${pair} linear abhängig (parallel): Ab Schritt 3 bricht das Verfahren ab.`;
  if (state === 'senkrecht')
    return `${pair} linear unabhängig und schon senkrecht (Winkel ${f(gamma, 1)}°).`;
  return `${pair} linear unabhängig, aber nicht senkrecht (Winkel ${f(gamma, 1)}°).`;
}

const BROKEN_PARALLEL = `<p>${pill('bad', 'x₁ und x₂ sind parallel: y₂ = 0, das Verfahren bricht ab.')}</p>`;
// Projecting onto y₁ = 0 would divide by ⟨y₁,y₁⟩ = 0.
const BROKEN_ZERO = `<p>${pill('bad', 'x₁ ist der Nullvektor: Durch ⟨y₁,y₁⟩ = 0 lässt sich nicht teilen, das Verfahren bricht ab.')}</p>`;

/** Whether the procedure has broken off by this step: at 2 for x₁ = 0, at 3 for a parallel x₂. */
export function brokenOff(step: number, state: PairState): boolean {
  return (step >= 2 && state === 'nullvektor') || (step >= 3 && state === 'abhaengig');
}

export function gramSchmidtReadout(step: number, x1: Pt, x2: Pt): string {
  const g = gramSchmidt(x1, x2);
  if (brokenOff(step, g.state)) return g.state === 'nullvektor' ? BROKEN_ZERO : BROKEN_PARALLEL;
  switch (step) {
    case 0:
      return `<p><b>Start:</b> ${startText(x1, x2, g)}</p>`;
    case 1:
      return `<p><b>Schritt 1:</b> Der erste Vektor bleibt, wie er ist: y₁ = x₁ = ${vec(g.y1)}</p>`;
    case 2:
      return (
        '<p><b>Schritt 2:</b> Projektion von x₂ auf y₁ (sein „Schatten“):</p>' +
        `<p>⟨x₂,y₁⟩/⟨y₁,y₁⟩ · y₁ = ${f(g.dot21)}/${f(g.c)} · ${vec(g.y1)} = <b class="c-violet">${vec(g.p)}</b></p>`
      );
    case 3:
      return (
        '<p><b>Schritt 3:</b> Schatten abziehen. Übrig bleibt der senkrechte Anteil:</p>' +
        `<p>y₂ = x₂ − Proj. = ${vec(x2)} − ${vec(g.p)} = <b class="c-green">${vec(g.y2)}</b></p>` +
        `<p>Probe: ⟨y₁,y₂⟩ = ${f(vecOps.dot(g.y1, g.y2), 4)} ✓</p>`
      );
    default:
      return (
        '<p><b>Schritt 4:</b> Beide auf Länge 1 bringen (normieren):</p>' +
        `<p>e₁ = y₁/‖y₁‖ = ${vec(g.e1, 3)}, &nbsp; e₂ = y₂/‖y₂‖ = ${vec(g.e2, 3)}</p>` +
        `<p>${pill('ok', 'Orthonormalbasis: ⟨eᵢ,eⱼ⟩ = δᵢⱼ')}</p>`
      );
  }
}

export function clampStep(step: number): number {
  return clamp(Math.round(step), 0, LAST_STEP);
}
