// Complex arithmetic in the Gaussian plane (a + bi as the point (a, b)) and the readouts of the
// six operations: sum, product, quotient, conjugate, powers and n-th roots.
import {
  EPS,
  MINUS,
  formatNumber as f,
  formatSigned as fs,
  subscriptDigits,
  type Pt,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';

export type KomplexOp = 'add' | 'mul' | 'div' | 'conj' | 'pow' | 'root';

export const cx = {
  add: (z: Pt, w: Pt): Pt => [z[0] + w[0], z[1] + w[1]],
  mul: (z: Pt, w: Pt): Pt => [z[0] * w[0] - z[1] * w[1], z[0] * w[1] + z[1] * w[0]],
  /** z/w; the caller makes sure that w is not 0. */
  div: (z: Pt, w: Pt): Pt => {
    const d = w[0] * w[0] + w[1] * w[1];
    return [(z[0] * w[0] + z[1] * w[1]) / d, (z[1] * w[0] - z[0] * w[1]) / d];
  },
  conj: (z: Pt): Pt => [z[0], -z[1]],
  abs: (z: Pt): number => Math.hypot(z[0], z[1]),
  /** The argument in [0, 2π). */
  arg: (z: Pt): number => {
    const t = Math.atan2(z[1], z[0]);
    return t < 0 ? t + 2 * Math.PI : t;
  },
};

/** w₀ = 1, wₖ = wₖ₋₁·z for k = 1 … n. */
export function powers(z: Pt, n: number): Pt[] {
  const list: Pt[] = [[1, 0]];
  for (let k = 1; k <= n; k++) list.push(cx.mul(list[k - 1], z));
  return list;
}

/** The n solutions of wⁿ = z (z ≠ 0), k = 0 … n − 1. */
export function roots(z: Pt, n: number): Pt[] {
  const rho = cx.abs(z) ** (1 / n);
  const phi = cx.arg(z);
  return Array.from({ length: n }, (_, k) => {
    const t = (phi + 2 * Math.PI * k) / n;
    return [rho * Math.cos(t), rho * Math.sin(t)] as Pt;
  });
}

/**
 * "a + bi" or "a − bi". The sign follows the rounded imaginary part, so a tiny negative
 * remainder of a computation reads "+ 0i" and never "− 0i".
 */
export function cxText(z: Pt): string {
  const im = f(z[1]);
  return im.startsWith(MINUS) ? `${f(z[0])} − ${im.slice(1)}i` : `${f(z[0])} + ${im}i`;
}

const RAD_TO_DEG = 180 / Math.PI;

export function angleText(theta: number): string {
  return `${f(theta * RAD_TO_DEG, 1)}°`;
}

export function infoParagraph(z: Pt, name: 'z₁' | 'z₂'): string {
  const r = cx.abs(z);
  const phi = cx.arg(z);
  return `<p>${name} = ${cxText(z)} &nbsp; |${name}| = ${f(r, 3)}, &nbsp; φ = ${angleText(phi)} (${f(phi, 3)} rad) &nbsp; ⇒ ${name} = ${f(r)}·e^(i·${f(phi)})</p>`;
}

const green = (z: Pt) => `<b class="c-green">${cxText(z)}</b>`;

function addText(z1: Pt, z2: Pt): string {
  return (
    `<p>z₁ + z₂ = (${f(z1[0])} + ${fs(z2[0])}) + (${f(z1[1])} + ${fs(z2[1])})i = ${green(cx.add(z1, z2))}</p>` +
    '<p class="c-muted">Wie bei Vektoren: Realteile addieren, Imaginärteile addieren.</p>'
  );
}

function mulText(z1: Pt, z2: Pt): string {
  const [r1, r2, t1, t2] = [cx.abs(z1), cx.abs(z2), cx.arg(z1), cx.arg(z2)];
  const [a1, b1] = z1;
  const [a2, b2] = z2;
  return (
    `<p>Beträge multiplizieren: ${f(r1, 3)} · ${f(r2, 3)} = ${f(r1 * r2, 3)}</p>` +
    `<p>Winkel addieren: ${angleText(t1)} + ${angleText(t2)} = ${angleText(t1 + t2)}</p>` +
    `<p>z₁·z₂ = (${f(a1)}·${fs(a2)} − ${fs(b1)}·${fs(b2)}) + (${f(a1)}·${fs(b2)} + ${fs(b1)}·${fs(a2)})i = ${green(cx.mul(z1, z2))}</p>`
  );
}

function divText(z1: Pt, z2: Pt): string {
  const [r1, r2, t1, t2] = [cx.abs(z1), cx.abs(z2), cx.arg(z1), cx.arg(z2)];
  return (
    `<p>Beträge dividieren: ${f(r1, 3)} / ${f(r2, 3)} = ${f(r1 / r2, 3)}</p>` +
    `<p>Winkel subtrahieren: ${angleText(t1)} − ${angleText(t2)} = ${angleText(t1 - t2)}</p>` +
    `<p>z₁/z₂ = z₁·z̄₂ / |z₂|² = ${green(cx.div(z1, z2))}</p>`
  );
}

function conjText(z1: Pt): string {
  return (
    `<p>z̄₁ = ${cxText(cx.conj(z1))}: Spiegelung an der reellen Achse.</p>` +
    `<p>z₁ · z̄₁ = a² + b² = ${f(z1[0] ** 2 + z1[1] ** 2)} = |z₁|² (immer reell)</p>`
  );
}

function powText(z1: Pt, n: number): string {
  const r = cx.abs(z1);
  const t = cx.arg(z1);
  const wn = powers(z1, n)[n];
  return (
    `<p>de Moivre: z₁ⁿ = rⁿ · e^(i·nφ) mit n = ${n}</p>` +
    `<p>|z₁|^${n} = ${f(r, 3)}^${n} = ${f(r ** n, 3)}, &nbsp; n·φ = ${n}·${angleText(t)} = ${angleText(n * t)}</p>` +
    `<p>z₁^${n} = ${green(wn)}</p>`
  );
}

function rootText(z1: Pt, n: number): string {
  if (cx.abs(z1) < EPS) return `<p>${pill('warn', 'Wurzeln aus 0: nur z = 0')}</p>`;
  const r = cx.abs(z1);
  return (
    `<p>|zₖ| = ⁿ√|z₁| = ${f(r, 3)}^(1/${n}) = ${f(r ** (1 / n), 3)} (violetter Kreis)</p>` +
    `<p>Winkel: (φ + 2kπ)/n = (${angleText(cx.arg(z1))} + k·360°)/${n}, also Abstand ${f(360 / n, 1)}° zwischen den Wurzeln</p>` +
    roots(z1, n)
      .map((w, k) => `<p>z${subscriptDigits(k)} = ${cxText(w)}</p>`)
      .join('')
  );
}

/** Whether the operation needs z₂ (and shows its handle and info). */
export function usesZ2(op: KomplexOp): boolean {
  return op === 'add' || op === 'mul' || op === 'div';
}

export function divisionByZero(op: KomplexOp, z2: Pt): boolean {
  return op === 'div' && cx.abs(z2) < EPS;
}

export function komplexReadout(op: KomplexOp, z1: Pt, z2: Pt, n: number): string {
  let html = infoParagraph(z1, 'z₁');
  if (usesZ2(op)) html += infoParagraph(z2, 'z₂');
  if (divisionByZero(op, z2))
    return html + `<p>${pill('bad', 'Division durch 0 ist nicht definiert.')}</p>`;
  switch (op) {
    case 'add':
      return html + addText(z1, z2);
    case 'mul':
      return html + mulText(z1, z2);
    case 'div':
      return html + divText(z1, z2);
    case 'conj':
      return html + conjText(z1);
    case 'pow':
      return html + powText(z1, n);
    default:
      return html + rootText(z1, n);
  }
}
