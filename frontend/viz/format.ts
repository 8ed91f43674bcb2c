// German number texts and the small HTML builders of widget readouts.
// Readouts use the decimal comma and the minus sign U+2212 throughout.

export const MINUS = '\u2212';

export function clamp(x: number, lo: number, hi: number): number {
  return Math.max(lo, Math.min(hi, x));
}

/**
 * |x| rounded to `places` decimals as a plain decimal text with a point. The digits come from the
 * shortest round-trip text, the decimal the student has seen elsewhere, so 1.005 rounds to 1.01
 * and large magnitudes never turn into an exponent form. `halfUp` decides an exact half.
 */
function roundMagnitude(a: number, places: number, halfUp: boolean): string {
  const [mantissa, exponent] = a.toExponential().split('e');
  const digits = mantissa.replace('.', '').split('').map(Number);
  let point = Number(exponent) + 1; // digits in front of the decimal point
  const keep = point + places;
  if (keep < 0) return '0';
  const kept = digits.slice(0, keep);
  while (kept.length < keep) kept.push(0);
  const rest = digits.slice(keep);
  const up =
    rest.length > 0 &&
    (rest[0] > 5 || (rest[0] === 5 && (halfUp || rest.slice(1).some((d) => d > 0))));
  if (up) {
    let i = kept.length - 1;
    while (i >= 0 && kept[i] === 9) kept[i--] = 0;
    if (i >= 0) kept[i] += 1;
    else {
      kept.unshift(1);
      point += 1;
    }
  }
  const int = point > 0 ? kept.slice(0, point).join('') : '0';
  const frac = point > 0 ? kept.slice(point).join('') : '0'.repeat(-point) + kept.join('');
  return places > 0 ? `${int}.${frac}` : int;
}

/**
 * x rounded to `digits` decimals (halves towards +∞), trailing zeros dropped, decimal comma,
 * minus sign U+2212; NaN as "–", infinities as "∞" and "−∞". Never an exponent form.
 */
export function formatNumber(x: number, digits = 2): string {
  if (Number.isNaN(x)) return '–';
  if (x === Infinity) return '∞';
  if (x === -Infinity) return MINUS + '∞';
  const places = Math.max(0, Math.floor(digits));
  const negative = x < 0;
  // Towards +∞: an exact half rounds up in magnitude for positive values, down for negative ones.
  let text = roundMagnitude(Math.abs(x), places, !negative);
  if (text.includes('.')) text = text.replace(/0+$/, '').replace(/\.$/, '');
  if (/^0$/.test(text)) return '0';
  return (negative ? MINUS : '') + text.replace('.', ',');
}

/** `formatNumber`, with a negative value in parentheses, for terms such as 3 · (−2). */
export function formatSigned(x: number, digits = 2): string {
  const text = formatNumber(x, digits);
  return text.startsWith(MINUS) ? `(${text})` : text;
}

/**
 * Exponential notation with `digits` decimals whose first point becomes a comma ("3,1e-16"),
 * for residuals and error tables; a negative value's sign is the minus U+2212 of every other
 * readout number ("−4,4e-16"); NaN, the infinities and 0 as in `formatNumber`.
 */
export function formatExponential(x: number, digits = 1): string {
  // NaN, the infinities, and an exact zero (not "0,0e+0")
  if (!Number.isFinite(x) || x === 0) return formatNumber(x);
  return x
    .toExponential(Math.max(0, Math.min(20, Math.floor(digits))))
    .replace('.', ',')
    .replace(/^-/, MINUS);
}

/**
 * The factor x − x₀ as a readout writes it: "(x − 1,5)", "(x + 2)" for a negative x₀, and
 * just "x" where x₀ shows as 0; `name` replaces x ("(y − 0,5)").
 */
export function shiftedX(x0: number, digits = 2, name = 'x'): string {
  const size = formatNumber(Math.abs(x0), digits);
  if (size === '0') return name;
  return x0 < 0 ? `(${name} + ${size})` : `(${name} ${MINUS} ${size})`;
}

export function escapeHtml(text: string): string {
  return String(text)
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
}

/** A readout entry: numbers are formatted, anything else is already HTML. */
export type Entry = number | string;

function entryHtml(entry: Entry, digits: number): string {
  return typeof entry === 'number' ? formatNumber(entry, digits) : entry;
}

export function vectorHtml(list: readonly Entry[], digits = 2): string {
  return `<span class="vec">${list.map((e) => `<span>${entryHtml(e, digits)}</span>`).join('')}</span>`;
}

export function matrixHtml(rows: readonly (readonly Entry[])[], digits = 2): string {
  const cols = rows.length > 0 ? rows[0].length : 0;
  const cells = rows.flatMap((row) => row.map((e) => `<span>${entryHtml(e, digits)}</span>`));
  return `<span class="mat" style="--cols:${cols}">${cells.join('')}</span>`;
}

export function tupleText(list: readonly number[], digits = 2): string {
  return `(${list.map((x) => formatNumber(x, digits)).join('; ')})`;
}

const SUBSCRIPTS = '₀₁₂₃₄₅₆₇₈₉';
const SUPERSCRIPTS = '⁰¹²³⁴⁵⁶⁷⁸⁹';

export function subscriptDigits(value: number | string): string {
  return String(value).replace(/[0-9]/g, (d) => SUBSCRIPTS[Number(d)]);
}

/** Superscript digits for exponents and powers ("z¹", "x¹⁰"); a minus becomes "⁻". */
export function superscriptDigits(value: number | string): string {
  return String(value)
    .replace(/[0-9]/g, (d) => SUPERSCRIPTS[Number(d)])
    .replace(/[-\u2212]/g, '⁻');
}
