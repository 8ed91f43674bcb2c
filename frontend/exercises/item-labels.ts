/** The labels prefix + n for n from first to last, leaving out the numbers in `skip`. */
export function itemRange(
  prefix: string,
  first: number,
  last: number,
  skip: readonly number[] = [],
): string[] {
  const labels: string[] = [];
  for (let n = first; n <= last; n++) if (!skip.includes(n)) labels.push(prefix + n);
  return labels;
}

/** Labels "c.first" to "c.last" of one book chapter. */
export function chapterItemRange(chapter: number, first: number, last: number): string[] {
  return itemRange(`${chapter}.`, first, last);
}

/** Splits "3.3, 3.5" at each comma and the blanks after it. */
export function itemList(text: string): string[] {
  return text.split(/,\s*/).map((label) => label.trim());
}
