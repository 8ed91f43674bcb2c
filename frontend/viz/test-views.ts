// Test support: in happy-dom a canvas has no 2D context and no layout, so views never draw. These helpers give the
// views of a mounted widget a size and a stand-in context that records the texts drawn.
import type { CanvasView } from './canvas-view';
import { textReach } from './label-place';
import { themeRegistry } from './theme-registry';

export interface DrawnText {
  text: string;
  x: number;
  y: number;
  /** The context's text settings at the time (font size in pixels). */
  align?: CanvasTextAlign;
  base?: CanvasTextBaseline;
  size?: number;
}

/** A stand-in 2D context: records `fillText` calls, accepts every other call and setting. */
export function recordingContext(texts: DrawnText[] = []): CanvasRenderingContext2D {
  const state: Record<string | symbol, unknown> = {};
  const record = (text: string, x: number, y: number) =>
    texts.push({
      text,
      x,
      y,
      align: (state.textAlign as CanvasTextAlign) ?? 'start',
      base: (state.textBaseline as CanvasTextBaseline) ?? 'alphabetic',
      size: Number(/(\d+(?:\.\d+)?)px/.exec(String(state.font ?? ''))?.[1] ?? 10),
    });
  return new Proxy(state, {
    get: (target, key) =>
      key === 'fillText'
        ? record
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

export interface TextBox {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

/**
 * The box a recorded text covers, with the width the views assume where the stand-in context
 * cannot measure (the monospace advance, 0.6 of the font size per character).
 */
export function textBox(t: DrawnText): TextBox {
  const size = t.size ?? 10;
  const width = 0.6 * size * [...t.text].length;
  const r = textReach(width, size, t.align ?? 'start', t.base ?? 'alphabetic');
  return { left: t.x - r.left, right: t.x + r.right, top: t.y - r.up, bottom: t.y + r.down };
}

/** Whether two boxes are at least `gap` px apart in one direction. */
export function boxesApart(a: TextBox, b: TextBox, gap = 1): boolean {
  return (
    a.right + gap <= b.left ||
    b.right + gap <= a.left ||
    a.bottom + gap <= b.top ||
    b.bottom + gap <= a.top
  );
}

/** Whether a recorded text lies wholly on a canvas of w × h, `edge` px in. */
export function insideCanvas(t: DrawnText, w: number, h: number, edge = 2): boolean {
  const b = textBox(t);
  return b.left >= edge && b.right <= w - edge && b.top >= edge && b.bottom <= h - edge;
}
