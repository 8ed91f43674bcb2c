// Test support for the pure readout modules: the texts of a readout's paragraphs as the page
// shows them (entities decoded, tags gone without a trace, blanks kept), from the HTML a readout
// function returns. `readout-text.ts` gives them as the HTML holds them instead.

export function readoutLines(html: string): string[] {
  const div = document.createElement('div');
  div.innerHTML = html;
  return [...div.children].map((p) => p.textContent ?? '');
}
