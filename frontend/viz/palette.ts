// The drawing colours, read from the design tokens of the root element at every redraw,
// so a theme switch recolours every canvas without any subscription in the widgets.

export interface Palette {
  fg: string;
  muted: string;
  grid: string;
  axis: string;
  ink: string;
  red: string;
  green: string;
  violet: string;
  marker: string;
  markerSoft: string;
  inkSoft: string;
  redSoft: string;
  greenSoft: string;
  lattice: string;
  panel: string;
  paper: string;
}

export type PaletteKey = keyof Palette;

export const paletteTokens: Record<PaletteKey, string> = {
  fg: '--fg',
  muted: '--muted',
  grid: '--grid',
  axis: '--axis',
  ink: '--ink',
  red: '--red',
  green: '--green',
  violet: '--violet',
  marker: '--marker',
  markerSoft: '--marker-soft',
  inkSoft: '--ink-soft',
  redSoft: '--red-soft',
  greenSoft: '--green-soft',
  lattice: '--lattice',
  panel: '--panel',
  paper: '--paper',
};

export function readPalette(): Palette {
  const style = getComputedStyle(document.documentElement);
  const palette = {} as Palette;
  for (const key of Object.keys(paletteTokens) as PaletteKey[]) {
    palette[key] = style.getPropertyValue(paletteTokens[key]).trim();
  }
  return palette;
}

/** The monospace stack of all canvas text. */
export const CANVAS_FONT_STACK = "'JetBrains Mono', ui-monospace, Consolas, monospace";
