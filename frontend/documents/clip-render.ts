// Cutting a band out of a rendered page: the band spans the page's text column, and its upper
// and lower edge move to the nearest blank pixel row, so an edge authored near the gap between
// two lines never cuts through a line.
import type { DocumentId, PageSize } from './document-descriptors';
import type { ClipRect } from '$lib/exercises/exercise-catalog';
import type { PageCanvas } from './pdf-cache';

/** Side margin of the text column in points. */
export const CLIP_MARGIN = 52;
/** How far an edge may move to reach a blank row, in points. */
export const SNAP_RANGE = 30;
/** Device pixel ratios beyond this render no sharper on any screen but cost memory. */
export const MAX_PIXEL_RATIO = 3;
/** A pixel whose red + green + blue falls below this (an average under 200) is text. */
const INK_THRESHOLD = 600;

/** The display's device pixel ratio, 1 when unknown, at most 3. */
export function pixelRatio(): number {
  const ratio = typeof devicePixelRatio === 'number' && devicePixelRatio > 0 ? devicePixelRatio : 1;
  return Math.min(ratio, MAX_PIXEL_RATIO);
}

/** Where a clip of a page lies in device pixels, for a column `cssWidth` CSS pixels wide. */
export interface ClipGeometry {
  /** Width the page is rendered at. */
  pageWidth: number;
  /** Device pixels per point. */
  scale: number;
  left: number;
  width: number;
}

export function clipGeometry(
  size: PageSize,
  cssWidth: number,
  ratio: number,
  margin = CLIP_MARGIN,
): ClipGeometry {
  const textWidth = size.w - 2 * margin;
  const pageWidth = Math.round((cssWidth * ratio * size.w) / textWidth);
  const scale = pageWidth / size.w;
  return {
    pageWidth,
    scale,
    left: Math.floor(margin * scale),
    width: Math.floor(textWidth * scale),
  };
}

/**
 * The blank row nearest to row `y` within `range` rows (the upper one at equal distance),
 * looking only at columns x to x + width − 1 and only at rows inside the canvas; round(y)
 * when there is none.
 */
export function snapToBlankRow(
  canvas: PageCanvas,
  x: number,
  width: number,
  y: number,
  range: number,
): number {
  const first = Math.max(0, Math.floor(y - range));
  const last = Math.min(canvas.height - 1, Math.ceil(y + range));
  const wanted = Math.round(y);
  const columns = Math.floor(width);
  if (last < first || columns <= 0) return wanted;
  const pixels = canvas
    .getContext('2d')!
    .getImageData(Math.floor(x), first, columns, last - first + 1).data;
  const isBlank = (row: number) => {
    const start = (row - first) * columns * 4;
    for (let i = start; i < start + columns * 4; i += 4) {
      if (pixels[i] + pixels[i + 1] + pixels[i + 2] < INK_THRESHOLD) return false;
    }
    return true;
  };
  for (let d = 0; wanted - d >= first || wanted + d <= last; d++) {
    for (const row of d === 0 ? [wanted] : [wanted - d, wanted + d]) {
      if (row >= first && row <= last && isBlank(row)) return row;
    }
  }
  return wanted;
}

/** First and last row of the band, snapped; the unsnapped rows when the snapped edges cross. */
export function clipRows(
  page: PageCanvas,
  geometry: ClipGeometry,
  rect: ClipRect,
  size: PageSize,
): [top: number, bottom: number] {
  const [, top, bottom] = rect;
  const { scale, left, width } = geometry;
  const range = SNAP_RANGE * scale;
  const lastRow = page.height - 1;
  const clamp = (row: number) => Math.min(lastRow, Math.max(0, row));
  const topY = (size.h - top) * scale;
  const bottomY = (size.h - bottom) * scale;
  const snappedTop = clamp(snapToBlankRow(page, left, width, topY, range));
  const snappedBottom = clamp(snapToBlankRow(page, left, width, bottomY, range));
  if (snappedBottom > snappedTop) return [snappedTop, snappedBottom];
  return [clamp(Math.round(topY)), Math.max(clamp(Math.round(topY)), clamp(Math.round(bottomY)))];
}

/** The canvas a clip is drawn into: a page canvas, or an element that also has a CSS width. */
export type ClipTarget = PageCanvas & { style: { width: string } };

export type RenderPage = (id: DocumentId, page: number, pixelWidth: number) => Promise<PageCanvas>;

/** Draws the band of `rect` into `target`, `cssWidth` CSS pixels wide at the given ratio. */
export async function drawClip(
  renderPage: RenderPage,
  target: ClipTarget,
  id: DocumentId,
  rect: ClipRect,
  size: PageSize,
  cssWidth: number,
  ratio: number,
  margin = CLIP_MARGIN,
): Promise<void> {
  const geometry = clipGeometry(size, cssWidth, ratio, margin);
  const page = await renderPage(id, rect[0], geometry.pageWidth);
  const [top, bottom] = clipRows(page, geometry, rect, size);
  const height = Math.max(1, bottom + 1 - top);
  target.width = geometry.width;
  target.height = height;
  target.style.width = `${cssWidth}px`;
  target
    .getContext('2d')!
    .drawImage(page, geometry.left, top, geometry.width, height, 0, 0, geometry.width, height);
}
