// Pictures of cells (heat maps, zero sets): one pixel per cell in a small image drawn scaled up,
// kept per view as a layer while their functions and the view stay the same.
import { layerKey, sameLayer, type KeptLayer } from './kept-layer';
import type { Plane2D } from './plane2d';

export interface CellPicture extends KeptLayer {
  /** One pixel per cell, drawn scaled up without smoothing. */
  cells: HTMLCanvasElement;
  image: ImageData;
  /** Values at the cells (or lattice points) the picture was made from. */
  values: Float64Array;
  /** A heat map's contour step; 0 when there is nothing to draw. */
  step: number;
}

export type PictureCache = WeakMap<Plane2D, CellPicture>;

/** The view's size, resolution and place, and whatever else the picture depends on. */
export function pictureKey(plane: Plane2D, cell: number, ...more: (string | number)[]): string {
  return layerKey(plane, cell, plane.wx(0), plane.wy(0), plane.s, ...more);
}

/** The kept picture if it was made from the same key and functions, else a blank one to fill. */
export function keptPicture(
  cache: PictureCache,
  plane: Plane2D,
  cols: number,
  rows: number,
  key: string,
  fns: readonly unknown[],
  values: number,
): { picture: CellPicture; fresh: boolean } {
  const old = cache.get(plane);
  if (old && sameLayer(old, key, fns)) return { picture: old, fresh: false };
  let cells = old?.cells;
  let image = old?.image;
  if (!cells || !image || image.width !== cols || image.height !== rows) {
    cells = document.createElement('canvas');
    cells.width = cols;
    cells.height = rows;
    image = plane.ctx.createImageData(cols, rows);
  }
  const picture: CellPicture = {
    key,
    fns,
    cells,
    image,
    values: new Float64Array(values),
    step: 0,
    painted: false,
    shown: null,
  };
  cache.set(plane, picture);
  return { picture, fresh: true };
}

/** Writes the image into the cell canvas (after its pixels were set). */
export function storeCells(picture: CellPicture): void {
  picture.cells.getContext('2d')?.putImageData(picture.image, 0, 0);
}

/** Draws the cells scaled up to `cell` pixels each, without smoothing. */
export function drawCells(ctx: CanvasRenderingContext2D, picture: CellPicture, cell: number): void {
  ctx.save();
  ctx.imageSmoothingEnabled = false;
  ctx.drawImage(picture.cells, 0, 0, picture.image.width * cell, picture.image.height * cell);
  ctx.restore();
}
