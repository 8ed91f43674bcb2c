// Reading lists of numbers typed into one field (coefficients, zeros, measurement series).

export interface NumberListOptions {
  /** Where the text is cut; default: runs of semicolons, commas and white space. */
  split?: RegExp;
  /** Read the first "," of each piece as a decimal point. */
  decimalComma?: boolean;
  /** Take the leading number of a piece ("3cm" → 3) instead of requiring the whole piece. */
  leading?: boolean;
}

/** Cuts at runs of semicolons, commas and white space. */
export const LIST_SEPARATORS = /[;,\s]+/;
/** Cuts at runs of semicolons and white space, or at a comma followed by white space; "2,5" stays one number. */
export const LIST_SEPARATORS_KEEP_COMMA = /(?:[;\s]|,(?=\s))+/;
/** Cuts at runs of semicolons and white space only. */
export const LIST_SEPARATORS_NO_COMMA = /[;\s]+/;

const WHOLE_NUMBER = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?$/i;

/** The finite numbers of a list text, in order; unreadable pieces are dropped. */
export function parseNumberList(text: string, options: NumberListOptions = {}): number[] {
  const { split = LIST_SEPARATORS, decimalComma = false, leading = false } = options;
  const out: number[] = [];
  for (const raw of text.split(split)) {
    let piece = raw.trim().replace(/^\u2212/, '-');
    if (piece === '') continue;
    if (decimalComma) piece = piece.replace(',', '.');
    const x = leading ? parseFloat(piece) : WHOLE_NUMBER.test(piece) ? Number(piece) : NaN;
    if (Number.isFinite(x)) out.push(x);
  }
  return out;
}
