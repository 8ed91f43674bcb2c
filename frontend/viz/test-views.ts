// Test support: in happy-dom a canvas has no 2D context and no layout, so views never draw. These helpers give the
// views of a mounted widget a size and a stand-in context that records the texts drawn.
import type { CanvasView } from './canvas-view';
import { themeRegistry } from './theme-registry';

export interface DrawnText {
  text: string;
  x: number;
  y: number;
}

/** A stand-in 2D context: records `fillText` calls, accepts every other call and setting. */
export function recordingContext(texts: DrawnText[] = []): CanvasRenderingContext2D {
  const state: Record<string | symbol, unknown> = {};
  return new Proxy(state, {
    get: (target, key) =>
      key === 'fillText'
        ? (text: string, x: number, y: number) => texts.push({ text, x, y })
        : key === 'getImageData' || key === 'createImageData'
          ? (w = 1, h = 1) => ({ width: w, height: h, data: new Uint8ClampedArray(4 * w * h) })
          : key in target
            ? target[key]
            : () => {},
    set: (target, key, value) => ((target[key] = value), true),
  }) as unknown as CanvasRenderingContext2D;
}

/**
 * Sizes every live view whose canvas lies inside `root` to w × h CSS pixels with a recording
 * context, then lays it out and renders it. Returns the texts each view drew, in view order.
 */
export function layoutViewsForTest(root: Element, w = 600, h = 450): DrawnText[][] {
  const views = [...themeRegistry].filter(
    (v): v is CanvasView => 'c' in v && root.contains((v as CanvasView).c),
  );
  return views.map((view) => {
    const texts: DrawnText[] = [];
    view.ctx = recordingContext(texts);
    view.w = w;
    view.h = h;
    view.layout();
    // as after a resize: a widget's views all redraw and its readouts follow the new extent
    if (view.onChange) view.onChange();
    else view.render();
    return texts;
  });
}
