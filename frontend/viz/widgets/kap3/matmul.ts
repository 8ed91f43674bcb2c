// The matrix product C = A·B in the Falk scheme: B above C, A to its left, and the sum of
// products behind one entry of C.
import { escapeHtml, formatNumber as f, formatSigned as fs, subscriptDigits } from '$lib/viz';
import { pill } from '$lib/viz/pill';

export type Matrix = number[][];
export type Entry = readonly [number, number];

export const START_A: Matrix = [
  [1, 0, 3],
  [-1, 1, 0],
];
export const START_B: Matrix = [
  [1, 0, 0],
  [-1, 0, 1],
  [7, 4, 2],
];

/** A new entry: an integer drawn uniformly from −3 … 3. */
export function randomEntry(random: () => number = Math.random): number {
  return Math.min(3, Math.floor(random() * 7) - 3);
}

/** M as rows × cols: every entry that exists stays where it is, the rest is drawn anew. */
export function resized(m: Matrix, rows: number, cols: number, random?: () => number): Matrix {
  return Array.from({ length: rows }, (_, i) =>
    Array.from({ length: cols }, (_, j) => m[i]?.[j] ?? randomEntry(random)),
  );
}

export function product(a: Matrix, b: Matrix): Matrix {
  return a.map((row) => b[0].map((_, j) => row.reduce((s, x, r) => s + x * b[r][j], 0)));
}

const sub = (...ix: number[]) => subscriptDigits(ix.map((i) => i + 1).join(''));

function inputGrid(m: Matrix, name: 'a' | 'b', marked: (i: number, j: number) => boolean): string {
  const cls = name === 'a' ? 'on-row' : 'on-col';
  const inputs = m.flatMap((row, i) =>
    row.map(
      (x, j) =>
        `<input type="number" class="${name}${marked(i, j) ? ` ${cls}` : ''}" data-i="${i}" data-j="${j}" value="${escapeHtml(String(x))}" aria-label="${name.toUpperCase()} ${i + 1},${j + 1}">`,
    ),
  );
  return `<div class="mgrid" style="grid-template-columns: repeat(${m[0].length}, auto)">${inputs.join('')}</div>`;
}

/** The whole scheme: the tag, B, A and the result cells, with the selection marked. */
export function falkHtml(a: Matrix, b: Matrix, sel: Entry): string {
  const c = product(a, b);
  const cells = c.flatMap((row, i) =>
    row.map(
      (x, j) =>
        `<button class="cell${i === sel[0] && j === sel[1] ? ' sel' : ''}" data-i="${i}" data-j="${j}">${f(x)}</button>`,
    ),
  );
  return (
    '<span class="tag">Falk</span>' +
    inputGrid(b, 'b', (_, j) => j === sel[1]) +
    inputGrid(a, 'a', (i) => i === sel[0]) +
    `<div class="mgrid cgrid" style="grid-template-columns: repeat(${c[0].length}, auto)">${cells.join('')}</div>`
  );
}

function sizesLine(a: Matrix, b: Matrix): string {
  const [k, m, n] = [a.length, b.length, b[0].length];
  return `<p>A ist ${k}×${m}, B ist ${m}×${n}, also ist C = A·B eine ${k}×${n}-Matrix.</p>`;
}

function productsText(a: Matrix, b: Matrix, [i, j]: Entry): string {
  return a[i].map((x, r) => `${fs(x)}·${fs(b[r][j])}`).join(' + ');
}

function commuteLine(a: Matrix, b: Matrix): string {
  const [k, m, n] = [a.length, b.length, b[0].length];
  return n === k
    ? `<p>${pill('info', `B·A wäre auch definiert (${m}×${k} · ${k}×${m}), ist aber meist eine andere Matrix.`)}</p>`
    : `<p>${pill('warn', `B·A ist nicht definiert: B hat ${n} Spalten, A hat ${k} Zeilen.`)}</p>`;
}

/** The readout for the selected entry of C. */
export function matmulReadout(a: Matrix, b: Matrix, [i, j]: Entry): string {
  const value = product(a, b)[i][j];
  const terms = a[i].map((_, r) => `a${sub(i, r)}·b${sub(r, j)}`).join(' + ');
  return [
    sizesLine(a, b),
    `<p class="big">c${sub(i, j)} = ${terms}</p>`,
    `<p>= ${productsText(a, b, [i, j])} = <b class="c-green">${f(value)}</b></p>`,
    commuteLine(a, b),
  ].join('');
}

/** Every entry of C with its sum at once: the walk's end, for reduced motion. */
export function allEntriesReadout(a: Matrix, b: Matrix): string {
  const c = product(a, b);
  const lines = c.flatMap((row, i) =>
    row.map(
      (x, j) =>
        `<p>c${sub(i, j)} = ${productsText(a, b, [i, j])} = <b class="c-green">${f(x)}</b></p>`,
    ),
  );
  return [sizesLine(a, b), ...lines, commuteLine(a, b)].join('');
}
