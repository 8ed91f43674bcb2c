// The text forms of the search: what a query word is compared against, what may hold markup
// and TeX, and what a result line shows.

/** Lower case without accents, "ß" as "ss": "Übung" matches "ubung", "Gauß" matches "gauss". */
export function normalizeSearchText(text: string): string {
  return text.toLowerCase().normalize('NFD').replace(/\p{M}/gu, '').replace(/ß/g, 'ss');
}

/** Course HTML with TeX as plain words: tags, entities and TeX syntax become spaces. */
export function searchableText(html: string): string {
  return html
    .replace(/<[^>]*>/g, ' ')
    .replace(/&(?:nbsp|lt|gt|amp);/g, ' ')
    .replace(/\\[()[\]]/g, ' ')
    .replace(/\\([A-Za-z]+)/g, ' $1 ')
    .replace(/[{}^_\\$]/g, ' ')
    .replace(/\s+/g, ' ')
    .trim();
}

const ENTITIES: Record<string, string> = {
  '&nbsp;': ' ',
  '&lt;': '<',
  '&gt;': '>',
  '&amp;': '&',
  '&quot;': '"',
  '&#39;': "'",
};

/**
 * HTML with TeX as a readable line: tags go (a line break or the end of a block leaves a
 * space), entities become their characters in one pass, TeX loses its delimiters, braces and
 * backslashes ("\mathbf{x}" and "\mathbf x" read "x", "\lambda" reads "lambda"). The result is text, shown
 * as text.
 */
export function displayText(html: string): string {
  return (
    html
      .replace(/<br\s*\/?>|<\/(?:p|li|div|h\d|td|th|tr)>/gi, ' ')
      .replace(/<[^>]*>/g, '')
      .replace(/&(?:nbsp|lt|gt|amp|quot|#39);/g, (entity) => ENTITIES[entity])
      .replace(/\\[()[\]]/g, '')
      .replace(/\\(?:mathbf|mathrm|operatorname|text|mathbb)\{([^{}]*)\}/g, '$1')
      // the same font commands before a single letter: "\mathbb R" reads "R"
      .replace(/\\(?:mathbf|mathrm|mathbb)\s+(?=\w)/g, '')
      .replace(/\\([A-Za-z]+)/g, '$1')
      .replace(/[{}]/g, '')
      .replace(/\s+/g, ' ')
      .trim()
  );
}

/** At most `max` characters; a longer text is cut there and marked with " …". */
export function cutText(text: string, max = 110): string {
  return text.length > max ? `${text.slice(0, max)} …` : text;
}
