// Punctuation written against a formula belongs to it: a line that starts with the full stop of
// "\(x\)." or the colon of "\(f\):" reads as a stray mark. Browsers may break between a typeset
// formula and the text after it, so once a text is typeset, each inline formula and the
// punctuation touching it are put into one span that does not wrap.

/** Marks that close a phrase or bracket, written right after a formula ("\(x\).", "\(x\)-Achse"). */
const CLOSING = /^[.,:;!?)\]}“”’»…\-–]+/u;
/** Marks that open a bracket or quotation, written right before a formula ("(\(x\)", "„\(x\)"). */
const OPENING = /[([{„‚«]+$/u;

/** Class of the span that holds a formula and its punctuation. */
export const formulaRunClass = 'formula-run';

/** Cuts the text node so that its first `length` characters stand alone; returns that part. */
function splitStart(text: Text, length: number): Text {
  if (length < text.data.length) text.splitText(length);
  return text;
}

/** Cuts the text node so that its last `length` characters stand alone; returns that part. */
function splitEnd(text: Text, length: number): Text {
  return length < text.data.length ? text.splitText(text.data.length - length) : text;
}

function bind(formula: Element): void {
  if (formula.parentElement?.classList.contains(formulaRunClass)) return;
  const next = formula.nextSibling;
  const previous = formula.previousSibling;
  const closing = next instanceof Text ? CLOSING.exec(next.data)?.[0] : undefined;
  const opening = previous instanceof Text ? OPENING.exec(previous.data)?.[0] : undefined;
  if (!closing && !opening) return;

  const run = formula.ownerDocument.createElement('span');
  run.className = formulaRunClass;
  formula.before(run);
  if (opening) run.append(splitEnd(previous as Text, opening.length));
  run.append(formula);
  if (closing) run.append(splitStart(next as Text, closing.length));
}

/** Keeps every inline formula under the roots on one line with the punctuation touching it. */
export function keepPunctuationWithFormulas(roots: Element[]): void {
  for (const root of roots) {
    for (const formula of root.querySelectorAll('mjx-container:not([display="true"])')) {
      bind(formula);
    }
  }
}
