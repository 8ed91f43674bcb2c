// Pictures of cells (heat maps, zero sets) kept per view: computed from their functions and the
// view's place, then shown again by one copy of pixels while nothing they depend on changes, so
// a handle dragged over a level picture costs no evaluation and no redrawing of cells or lines.
import type { Plane2D } from './plane2d';

export interface CellPicture {
  key: string;
  fns: readonly unknown[];
  /** One pixel per cell, drawn scaled up without smoothing. */
  cells: HTMLCanvasElement;
  image: ImageData;
  /** Values at the cells (or lattice points) the picture was made from. */
  values: Float64Array;
  /** A heat map's contour step; 0 when there is nothing to draw. */
  step: number;
  /** Whether it has been drawn once. */
  painted: boolean;
  /** The finished picture at the canvas's device resolution, made when shown a second time. */
  shown: HTMLCanvasElement | null;
}

export type PictureCache = WeakMap<Plane2D, CellPicture>;

/** The view's size, resolution and place, and whatever else the picture depends on. */
export function pictureKey(plane: Plane2D, cell: number, ...more: (string | number)[]): string {
  const { w, h, c, s } = plane;
  return [w, h, c.width, c.height, cell, plane.wx(0), plane.wy(0), s, ...more].join(' ');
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
  if (
    old &&
    old.key === key &&
    old.fns.length === fns.length &&
    old.fns.every((f, i) => f === fns[i])
  )
    return { picture: old, fresh: false };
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

/**
 * Shows the picture on the view. The first time, `paint` draws it straight onto the view; when
 * it is shown again (nothing it depends on has changed), `paint` draws it once more into a copy
 * at the canvas's device resolution, and from then on that copy is laid over the view pixel for
 * pixel. A picture made afresh for every frame so never costs a copy.
 */
export function showPicture(
  plane: Plane2D,
  picture: CellPicture,
  paint: (ctx: CanvasRenderingContext2D) => void,
): void {
  const { ctx, c } = plane;
  if (!picture.painted) {
    picture.painted = true;
    paint(ctx);
    return;
  }
  if (!picture.shown) {
    const copy = document.createElement('canvas');
    copy.width = c.width;
    copy.height = c.height;
    const copyCtx = copy.getContext('2d');
    if (!copyCtx) {
      paint(ctx);
      return;
    }
    copyCtx.setTransform(c.width / plane.w, 0, 0, c.height / plane.h, 0, 0);
    paint(copyCtx);
    picture.shown = copy;
  }
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.drawImage(picture.shown, 0, 0);
  ctx.restore();
}
