// A padded plot with independent linear x and y scales, and world-space drawing on it.
import {
  beginStroke,
  CanvasView,
  endStroke,
  type Dash,
  type PolyOptions,
  type TextOptions,
} from './canvas-view';
import { clamp, formatNumber } from './format';
import { EPS, type Pt } from './point';
import { pointerPos, scrubPointer } from './pointer';
import { labelStep, multiplesIn, niceStep } from './ticks';

export interface ChartAxesOptions {
  xLabel?: string;
  yLabel?: string;
  yTicks?: boolean;
}

export interface BarOptions {
  /** Width in x units (default 0.7). */
  width?: number;
  /** Width limit in pixels. */
  maxPx?: number;
  alpha?: number;
}

/** Free room between two x labels, in pixels, so that neighbours never read as one number. */
const X_LABEL_GAP_PX = 10;

export interface ChartPlotOptions {
  w?: number;
  from?: number;
  to?: number;
  dash?: Dash;
}

/** A usable scale width: a zero or non-finite range counts as one unit, so mappings stay finite. */
function extent(lo: number, hi: number): number {
  const r = hi - lo;
  return r !== 0 && Number.isFinite(r) ? r : 1;
}

export class Chart extends CanvasView {
  xmin = 0;
  xmax = 10;
  ymin = 0;
  ymax = 1;
  pad = { l: 40, r: 14, t: 12, b: 26 };

  constructor(canvas: HTMLCanvasElement, draw: (view: Chart) => void) {
    super(canvas);
    this.paint = draw;
  }

  /** Sets the ranges; an empty range (upper not above lower) becomes lower ± 1. */
  view(x0: number, x1: number, y0: number, y1: number): void {
    [this.xmin, this.xmax] = x1 > x0 ? [x0, x1] : [x0 - 1, x0 + 1];
    [this.ymin, this.ymax] = y1 > y0 ? [y0, y1] : [y0 - 1, y0 + 1];
  }

  X(x: number): number {
    return (
      this.pad.l +
      ((x - this.xmin) / extent(this.xmin, this.xmax)) * (this.w - this.pad.l - this.pad.r)
    );
  }
  Y(y: number): number {
    return (
      this.h -
      this.pad.b -
      ((y - this.ymin) / extent(this.ymin, this.ymax)) * (this.h - this.pad.t - this.pad.b)
    );
  }
  /** Pixel column to x value (the inverse of X). */
  wx(px: number): number {
    return (
      this.xmin +
      ((px - this.pad.l) / (this.w - this.pad.l - this.pad.r)) * extent(this.xmin, this.xmax)
    );
  }
  /** Pixel row to y value (the inverse of Y). */
  wy(py: number): number {
    return (
      this.ymin +
      ((this.h - this.pad.b - py) / (this.h - this.pad.t - this.pad.b)) *
        extent(this.ymin, this.ymax)
    );
  }

  axes(options: ChartAxesOptions = {}): void {
    const { xLabel = '', yLabel = '', yTicks = true } = options;
    const { ctx, w, h, pad, C } = this;
    const left = pad.l;
    const right = w - pad.r;
    const top = pad.t;
    const bottom = h - pad.b;
    const label = { size: 11, weight: 500, halo: false };
    const xStep = niceStep((this.xmax - this.xmin) / 8);
    const xs = multiplesIn(this.xmin, this.xmax, xStep, EPS);
    const ys = yTicks
      ? multiplesIn(this.ymin, this.ymax, niceStep((this.ymax - this.ymin) / 6), EPS)
      : [];
    ctx.save();
    ctx.strokeStyle = C.grid;
    ctx.lineWidth = 1;
    ctx.beginPath();
    for (const x of xs) {
      const px = Math.round(this.X(x)) + 0.5;
      ctx.moveTo(px, top);
      ctx.lineTo(px, bottom);
    }
    for (const y of ys) {
      const py = Math.round(this.Y(y)) + 0.5;
      ctx.moveTo(left, py);
      ctx.lineTo(right, py);
    }
    ctx.stroke();
    ctx.restore();
    // on a narrow chart the labels thin out to every second or fifth line, never overlapping
    const widest = Math.max(0, ...xs.map((x) => this.textWidth(formatNumber(x, 4), label)));
    const pxPerUnit = (right - left) / extent(this.xmin, this.xmax);
    const xLabelStep = labelStep(xStep, pxPerUnit, widest + X_LABEL_GAP_PX);
    for (const x of multiplesIn(this.xmin, this.xmax, xLabelStep, EPS))
      this.textPx(this.X(x), bottom + 5, formatNumber(x, 4), C.muted, {
        ...label,
        align: 'center',
        base: 'top',
      });
    for (const y of ys)
      this.textPx(left - 5, this.Y(y), formatNumber(y, 4), C.muted, {
        ...label,
        align: 'right',
        base: 'middle',
      });
    if (this.ymin <= 0 && 0 <= this.ymax)
      this.linePx(left, this.Y(0), right, this.Y(0), C.axis, 1.3);
    if (this.xmin <= 0 && 0 <= this.xmax)
      this.linePx(this.X(0), top, this.X(0), bottom, C.axis, 1.3);
    if (xLabel) this.textPx(right, bottom - 8, xLabel, C.muted, { size: 12, align: 'right' });
    if (yLabel) this.textPx(left + 6, top + 10, yLabel, C.muted, { size: 12 });
  }

  plot(f: (x: number) => number, color: string, options: ChartPlotOptions = {}): void {
    const { w: width = 2.5, from = -Infinity, to = Infinity, dash = null } = options;
    const a = Math.max(this.xmin, from);
    const b = Math.min(this.xmax, to);
    if (!(b >= a)) return;
    const n = Math.max(2, Math.round(this.w));
    const ctx = this.ctx;
    beginStroke(ctx, color, width, dash);
    let pen = false;
    for (let i = 0; i <= n; i++) {
      const x = a + ((b - a) * i) / n;
      const y = f(x);
      if (!Number.isFinite(y)) {
        pen = false;
        continue;
      }
      const py = clamp(this.Y(y), -this.h, 2 * this.h);
      if (pen) ctx.lineTo(this.X(x), py);
      else ctx.moveTo(this.X(x), py);
      pen = true;
    }
    endStroke(ctx);
  }

  /** A filled horizontal strip between two y values across the plot area. */
  band(y0: number, y1: number, color: string): void {
    const top = this.Y(Math.max(y0, y1));
    const bottom = this.Y(Math.min(y0, y1));
    this.fillRectPx(this.pad.l, top, this.w - this.pad.r, bottom, color);
  }

  /** A filled vertical strip between two x values over the plot height. */
  xBand(x0: number, x1: number, color: string): void {
    const left = this.X(Math.min(x0, x1));
    const right = this.X(Math.max(x0, x1));
    this.fillRectPx(left, this.pad.t, right, this.h - this.pad.b, color);
  }

  /** A filled rectangle between two world corners (Riemann rectangles). */
  rect(p: Pt, q: Pt, color: string, alpha = 1): void {
    this.fillRectPx(this.X(p[0]), this.Y(p[1]), this.X(q[0]), this.Y(q[1]), color, alpha);
  }

  /**
   * A bar centred on x from y0 to y1, `width` x units wide but never wider than `maxPx` pixels,
   * so a few bars on a wide chart stay bars instead of blocks.
   */
  bar(x: number, y0: number, y1: number, color: string, options: BarOptions = {}): void {
    const { width = 0.7, maxPx = Infinity, alpha = 1 } = options;
    const half = Math.min(Math.abs(this.X(width) - this.X(0)), maxPx) / 2;
    this.fillRectPx(this.X(x) - half, this.Y(y0), this.X(x) + half, this.Y(y1), color, alpha);
  }

  /** A vertical line at x over the plot height. */
  vline(x: number, color: string, width = 1.5, dash?: Dash): void {
    this.linePx(this.X(x), this.pad.t, this.X(x), this.h - this.pad.b, color, width, dash);
  }

  /** A horizontal line at y across the plot width. */
  hline(y: number, color: string, width = 1.5, dash?: Dash): void {
    this.linePx(this.pad.l, this.Y(y), this.w - this.pad.r, this.Y(y), color, width, dash);
  }

  /**
   * A closed polygon through world points (strips, trapezoids, areas under arcs); pixel y is
   * held to [−h, 2h] as in `plot`, so a value near a pole still draws a finite shape.
   */
  poly(
    points: readonly Pt[],
    fill: string | null | undefined,
    stroke: string | null | undefined,
    options?: PolyOptions,
  ): void {
    const px = points.map(([x, y]) => [this.X(x), clamp(this.Y(y), -this.h, 2 * this.h)] as const);
    this.polyPx(px, fill, stroke, options);
  }

  line(p: Pt, q: Pt, color: string, width = 2, dash?: Dash): void {
    this.linePx(this.X(p[0]), this.Y(p[1]), this.X(q[0]), this.Y(q[1]), color, width, dash);
  }
  dot(p: Pt, color: string, r = 4, hollow = false): void {
    this.dotPx(this.X(p[0]), this.Y(p[1]), color, r, hollow);
  }
  text(
    p: Pt,
    text: string,
    color: string,
    options: TextOptions & { dx?: number; dy?: number } = {},
  ): void {
    const { dx = 0, dy = 0, ...rest } = options;
    this.textPx(this.X(p[0]) + dx, this.Y(p[1]) + dy, text, color, rest);
  }
  handle(p: Pt, color: string): void {
    this.handlePx(this.X(p[0]), this.Y(p[1]), color);
  }

  /**
   * Scrubbing: while the pointer is pressed on the canvas, every move reports the x value under
   * it, clamped to [min, max] (default the shown x range); then the view changes (see `onChange`).
   */
  scrub(
    onX: (x: number, isDown: boolean) => void,
    limits: { min?: number; max?: number } = {},
  ): void {
    scrubPointer(this.c, (e, isDown) => {
      const x = this.wx(pointerPos(this.c, e)[0]);
      onX(clamp(x, limits.min ?? this.xmin, limits.max ?? this.xmax), isDown);
      this.changed();
    });
  }
}
