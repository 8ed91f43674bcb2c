// Sum, difference and multiple of two plane vectors, with the worked computation as readout HTML.
import {
  formatNumber as f,
  formatSigned as fs,
  vecOps,
  vectorHtml as vec,
  type Pt,
} from '$lib/viz';
export type VektorenMode = 'add' | 'sub' | 'scale';

export interface VektorenState {
  x: Pt;
  y: Pt;
  mode: VektorenMode;
  lam: number;
}

/** The vector the mode produces: x + y, x − y or λx. */
export function vektorenResult({ x, y, mode, lam }: VektorenState): Pt {
  if (mode === 'add') return vecOps.add(x, y);
  if (mode === 'sub') return vecOps.sub(x, y);
  return vecOps.mul(x, lam);
}

/** What λ does to the arrow, in the first sentence that fits. */
export function scaleSentence(lam: number): string {
  if (lam === 0) return 'λ = 0: übrig bleibt der Nullvektor.';
  if (lam < 0) {
    const length = Math.abs(lam) === 1 ? '' : ` und ist ${f(Math.abs(lam))}-mal so lang`;
    return `λ &lt; 0: Der Pfeil zeigt in die Gegenrichtung${length}.`;
  }
  if (lam > 1) return `gestreckt auf das ${f(lam)}-fache`;
  if (lam < 1) return `gestaucht auf das ${f(lam)}-fache`;
  return 'λ = 1: unverändert';
}

export function vektorenReadout(state: VektorenState): string {
  const { x, y, mode, lam } = state;
  const result = `<b class="c-green">${vec(vektorenResult(state))}</b>`;
  if (mode === 'scale') {
    const steps = vec([`${f(lam)}·${fs(x[0])}`, `${f(lam)}·${fs(x[1])}`]);
    return `<p>λ · x = ${f(lam)} · ${vec(x)} = ${steps} = ${result}</p><p>${scaleSentence(lam)}</p>`;
  }
  const op = mode === 'add' ? '+' : '−';
  const steps = vec([`${f(x[0])} ${op} ${fs(y[0])}`, `${f(x[1])} ${op} ${fs(y[1])}`]);
  const note =
    mode === 'add'
      ? 'y + x ergibt dasselbe: zwei Wege durchs Parallelogramm.'
      : 'x − y ist der Pfeil von der Spitze von y zur Spitze von x.';
  return `<p>x ${op} y = ${vec(x)} ${op} ${vec(y)} = ${steps} = ${result}</p><p class="c-muted">${note}</p>`;
}
