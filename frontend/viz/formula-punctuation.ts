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

/** A text node, told by its type rather than by a class, so any DOM (also the build's) serves. */
function asText(node: Node | null): Text | undefined {
  return node?.nodeType === 3 ? (node as Text) : undefined;
}

function bind(formula: Element): void {
  if (formula.parentElement?.classList.contains(formulaRunClass)) return;
  const next = asText(formula.nextSibling);
  const previous = asText(formula.previousSibling);
  const closing = next ? CLOSING.exec(next.data)?.[0] : undefined;
  const opening = previous ? OPENING.exec(previous.data)?.[0] : undefined;
  if (!closing && !opening) return;

  const run = formula.ownerDocument.createElement('span');
  run.className = formulaRunClass;
  formula.before(run);
  if (opening) run.append(splitEnd(previous!, opening.length));
  run.append(formula);
  if (closing) run.append(splitStart(next!, closing.length));
}

/** Keeps every inline formula under the roots on one line with the punctuation touching it. */
export function keepPunctuationWithFormulas(roots: Element[]): void {
  for (const root of roots) {
    for (const formula of root.querySelectorAll('mjx-container:not([display="true"])')) {
      bind(formula);
    }
  }
}
