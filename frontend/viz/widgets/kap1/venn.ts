// Two finite sets typed as text: their parts, the set operations, the Venn diagram as SVG
// markup and the readout. Elements stay texts; numbers among them sort by value.
import { escapeHtml } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export type VennOperation = 'union' | 'inter' | 'amb' | 'bma' | 'prod';

function numericValue(text: string): number | null {
  const x = Number(text.replace(/^\u2212/, '-'));
  return Number.isFinite(x) ? x : null;
}

/** Two numbers by value, anything else by German text order (not transitive on mixed sets). */
export function compareElements(a: string, b: string): number {
  const x = numericValue(a);
  const y = numericValue(b);
  if (x !== null && y !== null && x !== y) return x - y;
  return a.localeCompare(b, 'de');
}

/** The elements of a field: split at blanks, commas and semicolons, each once, sorted. */
export function parseSet(text: string): string[] {
  const elements = new Set(text.split(/[\s,;]+/).filter((piece) => piece !== ''));
  return [...elements].sort(compareElements);
}

export interface VennParts {
  aOnly: string[];
  both: string[];
  bOnly: string[];
}

export function vennParts(a: readonly string[], b: readonly string[]): VennParts {
  const inA = new Set(a);
  const inB = new Set(b);
  return {
    aOnly: a.filter((x) => !inB.has(x)),
    both: a.filter((x) => inB.has(x)),
    bOnly: b.filter((x) => !inA.has(x)),
  };
}

const OPERATIONS: Record<Exclude<VennOperation, 'prod'>, { name: string; description: string }> = {
  union: { name: 'A ∪ B', description: 'Alles, was in A <b>oder</b> in B liegt.' },
  inter: { name: 'A ∩ B', description: 'Nur was in A <b>und</b> in B liegt.' },
  amb: { name: 'A \\ B', description: 'Was in A liegt, aber <b>nicht</b> in B.' },
  bma: { name: 'B \\ A', description: 'Was in B liegt, aber <b>nicht</b> in A.' },
};

export function operationResult(
  op: Exclude<VennOperation, 'prod'>,
  a: readonly string[],
  b: readonly string[],
): string[] {
  const parts = vennParts(a, b);
  if (op === 'union') return [...a, ...parts.bOnly].sort(compareElements);
  if (op === 'inter') return parts.both;
  return op === 'amb' ? parts.aOnly : parts.bOnly;
}

export function setText(elements: readonly string[]): string {
  return elements.length ? `{${elements.map(escapeHtml).join(', ')}}` : '∅';
}

/** Diagram geometry in the SVG's 420 × 250 user units. */
export const VENN = {
  width: 420,
  height: 250,
  radius: 95,
  a: [165, 125],
  b: [255, 125],
  /** Horizontal centres of the element lists of A \ B, A ∩ B and B \ A. */
  centres: [112, 210, 308],
  maxShown: 15,
  perColumn: 5,
  columnGap: 30,
  rowGap: 25,
} as const;

/** Where the first 15 elements of one part stand: columns of 5, centred on the part. */
export function elementPositions(count: number, centre: number): [number, number][] {
  const shown = Math.min(count, VENN.maxShown);
  const columns = Math.max(1, Math.ceil(shown / VENN.perColumn));
  return Array.from({ length: shown }, (_, i) => {
    const col = Math.floor(i / VENN.perColumn);
    const row = i % VENN.perColumn;
    const inColumn = Math.min(VENN.perColumn, shown - VENN.perColumn * col);
    return [
      centre + (col - (columns - 1) / 2) * VENN.columnGap,
      VENN.a[1] + (row - (inColumn - 1) / 2) * VENN.rowGap,
    ];
  });
}

const HIGHLIGHTS: Record<VennOperation, ('a' | 'ab' | 'b')[]> = {
  union: ['a', 'ab', 'b'],
  inter: ['ab'],
  amb: ['a'],
  bma: ['b'],
  prod: [],
};

const circle = ([cx, cy]: readonly number[], attributes: string) =>
  `<circle cx="${cx}" cy="${cy}" r="${VENN.radius}" ${attributes}/>`;

// Mask luminance, not drawn colour: white keeps the highlight, black cuts the other circle out.
const notCircle = (id: string, centre: readonly number[]) =>
  `<mask id="${id}"><rect width="${VENN.width}" height="${VENN.height}" fill="white"/>${circle(centre, 'fill="black"')}</mask>`;

const REGIONS = {
  a: circle(VENN.a, 'class="venn-hl" mask="url(#vmNotB)"'),
  b: circle(VENN.b, 'class="venn-hl" mask="url(#vmNotA)"'),
  ab: circle(VENN.b, 'class="venn-hl" clip-path="url(#vclipA)"'),
};

function partHtml(elements: readonly string[], centre: number): string {
  const texts = elementPositions(elements.length, centre).map(
    ([x, y], i) =>
      `<text class="venn-el" x="${x}" y="${y}" text-anchor="middle" dominant-baseline="central">${escapeHtml(elements[i])}</text>`,
  );
  if (elements.length > VENN.maxShown) {
    texts.push(
      `<text class="venn-el" x="${centre}" y="215" text-anchor="middle" dominant-baseline="central">…</text>`,
    );
  }
  return texts.join('');
}

/** The content of `svg.venn` for the two sets with the regions of the operation highlighted. */
export function vennSvg(a: readonly string[], b: readonly string[], op: VennOperation): string {
  const parts = vennParts(a, b);
  return (
    `<defs><clipPath id="vclipA">${circle(VENN.a, '')}</clipPath>` +
    notCircle('vmNotB', VENN.b) +
    notCircle('vmNotA', VENN.a) +
    '</defs>' +
    HIGHLIGHTS[op].map((region) => REGIONS[region]).join('') +
    circle(VENN.a, 'class="venn-a"') +
    circle(VENN.b, 'class="venn-b"') +
    '<text class="venn-name a" x="74" y="36">A</text><text class="venn-name b" x="334" y="36">B</text>' +
    partHtml(parts.aOnly, VENN.centres[0]) +
    partHtml(parts.both, VENN.centres[1]) +
    partHtml(parts.bOnly, VENN.centres[2])
  );
}

function productHtml(a: readonly string[], b: readonly string[]): string {
  const head = `<tr><th>A \\ B</th>${b.map((y) => `<th>${escapeHtml(y)}</th>`).join('')}</tr>`;
  const rows = a.map(
    (x) =>
      `<tr><th>${escapeHtml(x)}</th>${b.map((y) => `<td>(${escapeHtml(x)}, ${escapeHtml(y)})</td>`).join('')}</tr>`,
  );
  return (
    '<p>Alle geordneten Paare (a, b) mit a aus A und b aus B.</p>' +
    `<div class="scrollx"><table class="pairs"><thead>${head}</thead><tbody>${rows.join('')}</tbody></table></div>` +
    `<p>|A × B| = |A| · |B| = ${a.length} · ${b.length} = <b>${a.length * b.length}</b></p>`
  );
}

export function vennReadout(a: readonly string[], b: readonly string[], op: VennOperation): string {
  const parts = vennParts(a, b);
  let html: string;
  if (op === 'prod') html = productHtml(a, b);
  else {
    const { name, description } = OPERATIONS[op];
    const result = operationResult(op, a, b);
    html =
      `<p class="big">${name} = ${setText(result)}</p>` +
      `<p>${description} Mächtigkeit |${name}| = ${result.length}</p>`;
  }
  html += `<p>|A| = ${a.length}, |B| = ${b.length}</p>`;
  if (parts.both.length === 0) html += pill('warn', 'A ∩ B = ∅, also sind A und B disjunkt');
  if (a.length > 0 && parts.aOnly.length === 0) {
    const relation = parts.bOnly.length > 0 ? 'A ⊂ B (echte Teilmenge)' : 'A = B';
    html += pill('ok', `${relation}: jedes Element von A liegt auch in B`);
  }
  return html;
}
