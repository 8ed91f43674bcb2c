// A drawn layer kept per view (a heat map, zero lines, a surface's wireframe): made from its
// functions and what the view shows, and shown again by one copy of pixels while nothing it
// depends on changes. A handle dragged over a level picture, or a slider moved beside a
// surface, then costs no evaluation and no redrawing of the layer.
import type { CanvasView } from './canvas-view';

/** What a layer needs of its view: the canvas, its context and its size in CSS pixels. */
type LayerView = Pick<CanvasView, 'c' | 'ctx' | 'w' | 'h'>;

export interface KeptLayer {
  /** The view's state and the options the layer was drawn with, as one text. */
  key: string;
  /** The functions it was drawn from, compared by identity. */
  fns: readonly unknown[];
  /** Whether it has been drawn once. */
  painted: boolean;
  /** The finished layer at the canvas's device resolution, made when shown a second time. */
  shown: HTMLCanvasElement | null;
}

/** The view's size and resolution, then whatever else the layer depends on. */
export function layerKey(view: LayerView, ...more: (string | number)[]): string {
  const { w, h, c } = view;
  return [w, h, c.width, c.height, ...more].join(' ');
}

/** Whether a kept layer was drawn from the same key and functions. */
export function sameLayer(
  layer: KeptLayer | undefined,
  key: string,
  fns: readonly unknown[],
): boolean {
  return (
    layer !== undefined &&
    layer.key === key &&
    layer.fns.length === fns.length &&
    layer.fns.every((f, i) => f === fns[i])
  );
}

/**
 * Shows the layer on the view. The first time, `paint` draws it straight onto the view; when
 * it is shown again (nothing it depends on has changed), `paint` draws it once more into a copy
 * at the canvas's device resolution, and from then on that copy is laid over the view pixel for
 * pixel. A layer made afresh for every frame so never costs a copy.
 */
export function showLayer(
  view: LayerView,
  layer: KeptLayer,
  paint: (ctx: CanvasRenderingContext2D) => void,
): void {
  const { ctx, c } = view;
  if (!layer.painted) {
    layer.painted = true;
    paint(ctx);
    return;
  }
  if (!layer.shown) {
    const copy = document.createElement('canvas');
    copy.width = c.width;
    copy.height = c.height;
    const copyCtx = copy.getContext('2d');
    if (!copyCtx) {
      paint(ctx);
      return;
    }
    copyCtx.setTransform(c.width / view.w, 0, 0, c.height / view.h, 0, 0);
    paint(copyCtx);
    layer.shown = copy;
  }
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.drawImage(layer.shown, 0, 0);
  ctx.restore();
}
