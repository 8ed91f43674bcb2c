// An interval from two ends, each finite or infinite, open or closed, and whether x lies in it.
import { escapeHtml, formatNumber as f, MINUS } from '$lib/viz';
import { pill } from '$lib/viz/pill';

/** The largest end a field takes: the readout writes every digit, and the line shows −6 … 6. */
export const END_LIMIT = 1_000_000;

/**
 * What a field's text gives as an end: the value in use and, when the student should know
 * something about it, a German sentence (`error` when the field's text was not taken).
 */
export interface EndReading {
  value: number;
  message: string;
  error: boolean;
}

/**
 * Reads an end field. The number is taken as the readout writes it (two decimals), so every
 * statement the readout makes holds for the interval in use ("x = 0 ∈ [0; 0,3)" for a = 0,001,
 * "[0; 0)" is empty). An empty field, one the browser could not read (`unreadable`: a number
 * field hands over no text for "abc" or "1e400") or a number beyond ±END_LIMIT keeps the last
 * value in use and says so.
 */
export function readEnd(
  name: 'a' | 'b',
  text: string,
  last: number,
  unreadable = false,
): EndReading {
  const typed = text.trim();
  const x = Number(typed.replace(',', '.').replace(/^\u2212/, '-'));
  const keep = `Es gilt weiter ${name} = ${f(last)}.`;
  const range = `${MINUS}${END_LIMIT} und ${END_LIMIT}`;
  if (unreadable || (typed !== '' && Number.isNaN(x)))
    return {
      value: last,
      message: `Im Feld ${name} steht keine Zahl zwischen ${range}. ${keep}`,
      error: true,
    };
  if (typed === '')
    return { value: last, message: `Das Feld ${name} ist leer. ${keep}`, error: true };
  if (!(Math.abs(x) <= END_LIMIT)) {
    const message = `${name} = ${escapeHtml(typed)} liegt nicht zwischen ${range}. ${keep}`;
    return { value: last, message, error: true };
  }
  const shown = f(x);
  const value = Number(shown.replace(',', '.').replace(MINUS, '-'));
  const precise = f(x, 12);
  const message =
    precise === shown
      ? ''
      : `${name} = ${precise} wird auf zwei Nachkommastellen gerundet: ${shown}.`;
  return { value, message, error: false };
}

export interface IntervalInput {
  /** The field values; an infinite end ignores its field. */
  a: number;
  b: number;
  aInfinite: boolean;
  bInfinite: boolean;
  /** The bracket choices: "[" and "]" are closed. */
  leftClosed: boolean;
  rightClosed: boolean;
}

export interface Interval {
  lower: number;
  upper: number;
  /** Whether each end belongs to the interval (never for an infinite end). */
  leftIn: boolean;
  rightIn: boolean;
  empty: boolean;
}

export function intervalOf(input: IntervalInput): Interval {
  const lower = input.aInfinite ? -Infinity : input.a;
  const upper = input.bInfinite ? Infinity : input.b;
  const leftIn = input.leftClosed && !input.aInfinite;
  const rightIn = input.rightClosed && !input.bInfinite;
  const empty = lower > upper || (lower === upper && !(leftIn && rightIn));
  return { lower, upper, leftIn, rightIn, empty };
}

export function contains(iv: Interval, t: number): boolean {
  if (iv.empty) return false;
  const aboveLower = t > iv.lower || (t === iv.lower && iv.leftIn);
  const belowUpper = t < iv.upper || (t === iv.upper && iv.rightIn);
  return aboveLower && belowUpper;
}

/** "[−2, 3)", with "; " between the ends when a field holds a non-integer ("[−2,5; 3)"). */
export function intervalText(input: IntervalInput): string {
  const open = input.aInfinite ? '(' : input.leftClosed ? '[' : '(';
  const close = input.bInfinite ? ')' : input.rightClosed ? ']' : ')';
  const sep = Number.isInteger(input.a) && Number.isInteger(input.b) ? ', ' : '; ';
  const lower = input.aInfinite ? '−∞' : f(input.a);
  const upper = input.bInfinite ? '∞' : f(input.b);
  return `${open}${lower}${sep}${upper}${close}`;
}

/** The condition on x as HTML: "−2 ≤ x &lt; 3", "x beliebig" when both ends are infinite. */
export function conditionHtml(input: IntervalInput): string {
  if (input.aInfinite && input.bInfinite) return 'x beliebig';
  const lower = input.aInfinite ? '' : `${f(input.a)} ${input.leftClosed ? '≤' : '&lt;'} `;
  const upper = input.bInfinite ? '' : ` ${input.rightClosed ? '≤' : '&lt;'} ${f(input.b)}`;
  return `${lower}x${upper}`;
}

export function intervalleReadout(input: IntervalInput, t: number): string {
  const iv = intervalOf(input);
  const text = intervalText(input);
  const inside = contains(iv, t);
  const empty = iv.empty
    ? `<p>${pill('warn', 'leeres Intervall: kein x erfüllt beide Bedingungen')}</p>`
    : '';
  const verdict = inside ? pill('ok', 'liegt drin') : pill('bad', 'liegt nicht drin');
  return (
    `<p class="big">${text} = { x ∈ ℝ : ${conditionHtml(input)} }</p>` +
    empty +
    `<p>x = ${f(t)} ${inside ? '∈' : '∉'} ${text} ${verdict}</p>`
  );
}
