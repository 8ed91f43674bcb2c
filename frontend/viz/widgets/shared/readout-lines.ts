// Test support for the pure readout modules: the texts of a readout's paragraphs, as a student
// reads them, from the HTML a readout function returns.

export function readoutLines(html: string): string[] {
  const div = document.createElement('div');
  div.innerHTML = html;
  return [...div.children].map((p) => p.textContent ?? '');
}
