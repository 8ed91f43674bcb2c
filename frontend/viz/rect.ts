// Axis-aligned filled rectangles (bars) on any view, given two opposite corners in pixels.
import type { CanvasView } from './canvas-view';

export function rectPx(
  view: Pick<CanvasView, 'polyPx'>,
  x0: number,
  y0: number,
  x1: number,
  y1: number,
  color: string,
  alpha = 1,
): void {
  view.polyPx(
    [
      [x0, y0],
      [x1, y0],
      [x1, y1],
      [x0, y1],
    ],
    color,
    null,
    { alpha },
  );
}
