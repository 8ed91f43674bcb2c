// A mapping from X = {1, …, nx} to Y = {a, …, e} as an arrow diagram: the presets, re-wiring by
// picking an element of X and then its new image, what the mapping is (injective, surjective,
// bijective), the SVG markup of the diagram and the readout.
import { pill } from '$lib/viz/pill';

export interface Mapping {
  nx: number;
  ny: number;
  /** The index in Y of the image of each element of X. */
  images: number[];
}

export type ZuordnungPreset = 'inj' | 'sur' | 'bij' | 'none';

export const PRESETS: Record<ZuordnungPreset, Mapping> = {
  inj: { nx: 3, ny: 4, images: [0, 2, 3] },
  sur: { nx: 4, ny: 3, images: [0, 1, 1, 2] },
  bij: { nx: 4, ny: 4, images: [2, 0, 3, 1] },
  none: { nx: 4, ny: 4, images: [0, 0, 2, 2] },
};

export interface ZuordnungState {
  map: Mapping;
  /** The element of X whose new image is to be chosen, or null. */
  picked: number | null;
  inverse: boolean;
}

/** A fresh working copy of a preset, so that re-wiring never changes the preset itself. */
export function presetCopy(key: ZuordnungPreset): Mapping {
  const { nx, ny, images } = PRESETS[key];
  return { nx, ny, images: [...images] };
}

export const xName = (i: number): string => String(i + 1);
export const yName = (j: number): string => 'abcde'[j];

/** One element of the diagram, as its group carries it: an X element by `i`, a Y element by `j`. */
export type Target = { side: 'x'; index: number } | { side: 'y'; index: number };

/**
 * What a click (or Enter or Space) on an element does: an X element becomes the picked one; a Y
 * element becomes the image of the picked one and clears the pick; a Y element without a pick
 * changes nothing.
 */
export function choose(st: ZuordnungState, target: Target): void {
  if (target.side === 'x') st.picked = target.index;
  else if (st.picked !== null) {
    st.map.images[st.picked] = target.index;
    st.picked = null;
  }
}

/** How many elements of X each element of Y is the image of. */
export function hits(map: Mapping): number[] {
  const count = new Array<number>(map.ny).fill(0);
  for (const j of map.images) count[j]++;
  return count;
}

export function analyse(map: Mapping): { injective: boolean; surjective: boolean } {
  const h = hits(map);
  return { injective: h.every((n) => n <= 1), surjective: h.every((n) => n >= 1) };
}

/** Diagram geometry in the SVG's 400 × 260 user units. */
const CY = 130;
const ROW_GAP = 44;
const X_AT = 90;
const Y_AT = 310;

/** The height of element k of a set of n elements. */
export const rowY = (k: number, n: number): number => CY + (k - (n - 1) / 2) * ROW_GAP;

const marker = (id: string) =>
  `<marker id="${id}" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" orient="auto-start-reverse"><path d="M0,0 L10,5 L0,10 z"/></marker>`;

function element(kind: 'zx' | 'zy', index: number, y: number, extra: string, name: string) {
  const cx = kind === 'zx' ? X_AT : Y_AT;
  const data = kind === 'zx' ? `data-i="${index}"` : `data-j="${index}"`;
  const cls = extra ? `${kind} ${extra}` : kind;
  return (
    `<g class="${cls}" tabindex="0" role="button" ${data}>` +
    `<circle cx="${cx}" cy="${y}" r="13"/>` +
    `<text x="${cx}" y="${y}" text-anchor="middle" dominant-baseline="central">${name}</text></g>`
  );
}

/** The content of `svg.zuord`: markers, the two sets, one arrow per element of X, the elements. */
export function zuordnungSvg(st: ZuordnungState): string {
  const { nx, ny, images } = st.map;
  const h = hits(st.map);
  const { injective, surjective } = analyse(st.map);
  const reversed = st.inverse && injective && surjective;
  const arrows = images.map((j, i) => {
    const yx = rowY(i, nx);
    const yy = rowY(j, ny);
    return reversed
      ? `<line class="zarrow inv" x1="296" y1="${yy}" x2="108" y2="${yx}" stroke-width="2.4" marker-end="url(#zarr-r)"/>`
      : `<line class="zarrow" x1="104" y1="${yx}" x2="292" y2="${yy}" stroke-width="2.4" marker-end="url(#zarr-b)"/>`;
  });
  const xs = images.map((_, i) =>
    element('zx', i, rowY(i, nx), st.picked === i ? 'picked' : '', xName(i)),
  );
  const ys = h.map((n, j) =>
    element('zy', j, rowY(j, ny), n === 0 ? 'miss' : n > 1 ? 'multi' : '', yName(j)),
  );
  return (
    `<defs>${marker('zarr-b')}${marker('zarr-r')}</defs>` +
    `<ellipse class="zset" cx="${X_AT}" cy="${CY}" rx="52" ry="118"/>` +
    `<ellipse class="zset" cx="${Y_AT}" cy="${CY}" rx="52" ry="118"/>` +
    `<text class="zname" x="${X_AT}" y="16" text-anchor="middle" dominant-baseline="central">X</text>` +
    `<text class="zname" x="${Y_AT}" y="16" text-anchor="middle" dominant-baseline="central">Y</text>` +
    arrows.join('') +
    xs.join('') +
    ys.join('')
  );
}

export function zuordnungReadout(st: ZuordnungState): string {
  const h = hits(st.map);
  const { injective, surjective } = analyse(st.map);
  const names = (keep: (n: number) => boolean) =>
    h.flatMap((n, j) => (keep(n) ? [yName(j)] : [])).join(', ');
  const inj = injective
    ? pill('ok', 'injektiv')
    : `${pill('bad', 'nicht injektiv')} ${names((n) => n > 1)} wird mehrfach getroffen`;
  const sur = surjective
    ? pill('ok', 'surjektiv')
    : `${pill('bad', 'nicht surjektiv')} ${names((n) => n === 0)} wird nie getroffen`;
  const bij =
    injective && surjective
      ? pill('ok', 'bijektiv: Die Umkehrabbildung existiert')
      : pill('warn', 'nicht bijektiv: keine Umkehrabbildung');
  const hint =
    st.picked === null
      ? 'Klick links auf ein Element, dann rechts auf sein neues Bild.'
      : `Ziel für ${xName(st.picked)} wählen …`;
  return `<p>${inj}</p><p>${sur}</p><p>${bij}</p><p class="c-muted">${hint}</p>`;
}
