// Partial fractions of P/(κ·∏(x − xᵢ)) with simple roots: polynomial division when the
// numerator's degree is not smaller, residues by the cover-up rule, and the readout with the
// decomposition and the antiderivative.
import {
  formatNumber as f,
  formatPolynomial as poly,
  hornerEval,
  MINUS,
  parseNumberList,
  polyMultiply,
} from '$lib/viz';
import { pill } from '$lib/viz/pill';

type Fn = (x: number) => number;

/** Below this a quotient coefficient counts as zero (no polynomial part). */
export const ZERO_COEFF = 1e-12;
/** Roots closer than this count as one double root, which the cover-up rule cannot treat. */
export const SAME_ROOT = 1e-9;

export const MISSING_INPUT = `<p>${pill('warn', 'Zähler-Koeffizienten und Nenner-Nullstellen eingeben.')}</p>`;
export const MULTIPLE_ROOT = `<p>${pill(
  'warn',
  'Mehrfache Nullstelle: Dann braucht man den Ansatz A₁/(x−xᵢ) + A₂/(x−xᵢ)² + … und einen Koeffizientenvergleich. Dieses Werkzeug behandelt nur einfache Nullstellen.',
)}</p>`;

export interface Decomposition {
  /** Numerator and denominator, highest power first. */
  P: number[];
  D: number[];
  kappa: number;
  roots: number[];
  /** Quotient and remainder of P : D; an empty list is the zero polynomial. */
  Q: number[];
  R: number[];
  /** Aᵢ for the root xᵢ. */
  residues: number[];
}

/** A coefficient or root list: pieces between semicolons, commas and blanks, read as leading numbers. */
export function readList(text: string): number[] {
  return parseNumberList(text, { leading: true });
}

/** P = Q·D + R by long division: leading coefficients off one by one. */
export function divide(P: readonly number[], D: readonly number[]): { Q: number[]; R: number[] } {
  if (P.length < D.length) return { Q: [], R: [...P] };
  const rest = [...P];
  const Q: number[] = [];
  while (rest.length >= D.length) {
    const q = rest[0] / D[0];
    Q.push(q);
    D.forEach((d, i) => (rest[i] -= q * d));
    rest.shift();
  }
  return { Q, R: rest };
}

/** The decomposition, or why there is none: a list left empty, or a root given twice. */
export function decompose(
  numerator: readonly number[],
  factor: number,
  roots: readonly number[],
): Decomposition | 'missing' | 'multiple' {
  if (numerator.length === 0 || roots.length === 0) return 'missing';
  if (roots.some((r, i) => roots.slice(i + 1).some((s) => Math.abs(r - s) < SAME_ROOT)))
    return 'multiple';
  const kappa = factor === 0 ? 1 : factor;
  const D = roots.reduce((d, r) => polyMultiply(d, [1, -r]), [kappa]);
  const P = [...numerator];
  const { Q, R } = divide(P, D);
  const residues = roots.map(
    (r, i) =>
      hornerEval(R, r) / roots.reduce((prod, s, j) => (j === i ? prod : prod * (r - s)), kappa),
  );
  return { P, D, kappa, roots: [...roots], Q, R, residues };
}

export const hasQuotient = (Q: readonly number[]): boolean =>
  Q.some((c) => Math.abs(c) > ZERO_COEFF);

/** x − r as written in a denominator: "x", "x + 2", "x − 3". */
export function rootText(r: number): string {
  if (r === 0) return 'x';
  return r < 0 ? `x + ${f(-r)}` : `x ${MINUS} ${f(r)}`;
}

/** A sum of terms with "+ −" folded into "− ". */
const sum = (terms: readonly string[]) => terms.join(' + ').replaceAll(`+ ${MINUS}`, `${MINUS} `);

/** The functions the picture shows: f, each partial fraction, the quotient and the recombined sum. */
export function curves(d: Decomposition): { f: Fn; fractions: Fn[]; Q: Fn; sum: Fn } {
  const fractions = d.roots.map(
    (r, i): Fn =>
      (x) =>
        d.residues[i] / (x - r),
  );
  const Q: Fn = (x) => hornerEval(d.Q, x);
  return {
    f: (x) => hornerEval(d.P, x) / hornerEval(d.D, x),
    fractions,
    Q,
    sum: (x) => fractions.reduce((s, g) => s + g(x), Q(x)),
  };
}

export function partialbruchReadout(d: Decomposition | 'missing' | 'multiple'): string {
  if (d === 'missing') return MISSING_INPUT;
  if (d === 'multiple') return MULTIPLE_ROOT;
  const quotient = hasQuotient(d.Q) ? poly(d.Q) : '';
  const terms = d.roots.map((r, i) => `${f(d.residues[i], 4)} · 1/(${rootText(r)})`);
  const logs = d.roots.map((r, i) => `${f(d.residues[i], 4)} · ln|${rootText(r)}|`);
  const lines = [`<p class="big">f(x) = (${poly(d.P)}) / (${poly(d.D)})</p>`];
  if (quotient)
    lines.push(
      `<p>Zählergrad ≥ Nennergrad, erst Polynomdivision: Quotient <b>${quotient}</b>, Rest ${poly(d.R)}</p>`,
    );
  lines.push(`<p>Zuhaltemethode: Aᵢ = Rest(xᵢ) / (${f(d.kappa)} · ∏ⱼ≠ᵢ (xᵢ − xⱼ))</p>`);
  lines.push(`<p class="big c-green">f(x) = ${sum(quotient ? [quotient, ...terms] : terms)}</p>`);
  lines.push(`<p>∫ f dx = ${sum(quotient ? [`∫(${quotient}) dx`, ...logs] : logs)} + c</p>`);
  return lines.join('');
}
