// Test support for the tables of readout texts: a readout's paragraphs as the student reads
// them, with the tags of vectors, matrices and pills turned into single blanks (entities such as
// "&nbsp;" stay as the HTML holds them).
export function paragraphTexts(html: string): string[] {
  return [...html.matchAll(/<p[^>]*>(.*?)<\/p>/g)].map((m) =>
    m[1]
      .replace(/<[^>]*>/g, ' ')
      .replace(/ +/g, ' ')
      .trim(),
  );
}
