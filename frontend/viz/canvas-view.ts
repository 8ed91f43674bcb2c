// Base of every view: a canvas whose backing store follows its element size and the screen's
// pixel ratio, redrawn on size and theme changes, with the pixel drawing primitives.
import type { Pt } from './point';
import {
  anchorInside,
  clipSegment,
  keepInside,
  placeLabel,
  textReach,
  type LabelBox,
  type Ring,
  type Segment,
} from './label-place';
import { CANVAS_FONT_STACK, readPalette, type Palette } from './palette';
import { themeRegistry, watchTheme } from './theme-registry';

export type Dash = readonly number[] | null | undefined;

export interface ArrowOptions {
  w?: number;
  dash?: Dash;
  label?: string | null;
  head?: number;
  labelColor?: string | null;
}

export interface TextOptions {
  align?: CanvasTextAlign;
  base?: CanvasTextBaseline;
  size?: number;
  weight?: number;
  halo?: boolean;
}

export interface PolyOptions {
  w?: number;
  alpha?: number;
  dash?: Dash;
}

const EMPTY_PALETTE = {} as Palette;

const HANDLE_RADIUS_PX = 8.5;
const HANDLE_STROKE_PX = 2.6;
/** Outer radius of a handle ring. */
export const HANDLE_RING_PX = HANDLE_RADIUS_PX + HANDLE_STROKE_PX / 2;
/** Gap between an arrow label and its tip, counted from the ring a handle there would have. */
const ARROW_LABEL_GAP_PX = HANDLE_RING_PX + 4;
/** The size and weight of a label placed off a point. */
interface LabelText {
  size: number;
  weight: number;
}
/** Arrow labels name what the student drags, so they are a size larger than other labels. */
const ARROW_LABEL_TEXT: LabelText = { size: 14, weight: 700 };
/** A label keeps this much room around a text it steps around, so the two do not read as one. */
const OBSTACLE_PAD_PX = 6;
/** Texts keep this distance from the canvas edge. */
export const EDGE_PX = 3;
/** Gap between a shaft that leaves the canvas and its label, and how far back from the edge it stands. */
const EXIT_LABEL_GAP_PX = 8;
const EXIT_LABEL_BACK_PX = 22;
/** A subscript's size and how far it sits below the name's line, as shares of the font size. */
const SUBSCRIPT_SCALE = 0.75;
const SUBSCRIPT_DROP = 0.3;

/**
 * Saves the context and begins a stroked path with round joins and caps; the caller adds the
 * path and then calls `endStroke`.
 */
export function beginStroke(
  ctx: CanvasRenderingContext2D,
  color: string,
  width: number,
  dash?: Dash,
): void {
  ctx.save();
  ctx.strokeStyle = color;
  ctx.lineWidth = width;
  ctx.lineJoin = 'round';
  ctx.lineCap = 'round';
  if (dash) ctx.setLineDash(dash as number[]);
  ctx.beginPath();
}

export function endStroke(ctx: CanvasRenderingContext2D): void {
  ctx.stroke();
  ctx.restore();
}

export class CanvasView {
  c: HTMLCanvasElement;
  ctx: CanvasRenderingContext2D;
  w = 0;
  h = 0;
  C: Palette = EMPTY_PALETTE;
  paint: ((view: this) => void) | null;
  ro: ResizeObserver | null = null;
  /**
   * Runs in place of `render` after the view's extent changed (a resize) or the student changed
   * the widget's state through the view (a drag, a click): the widget kit sets it to redraw
   * every view of the widget and rewrite its readouts. Null: the view only redraws itself.
   */
  onChange: (() => void) | null = null;
  /** The arrow labels and shafts of the frame being drawn, which a later label steps around. */
  private labelBoxes: LabelBox[] = [];
  private shafts: Segment[] = [];

  constructor(canvas: HTMLCanvasElement, paint?: (view: CanvasView) => void) {
    this.c = canvas;
    // Without a 2D context (a document without canvas support) the view stays blank and inert.
    this.ctx = canvas.getContext('2d') as CanvasRenderingContext2D;
    this.paint = paint ?? null;
    themeRegistry.add(this);
    watchTheme();
    if (typeof ResizeObserver !== 'undefined') {
      this.ro = new ResizeObserver(() => this.resize());
      this.ro.observe(canvas);
    }
  }

  render(): void {
    if (this.w === 0 || !this.ctx) return;
    this.C = readPalette();
    const ctx = this.ctx;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, this.c.width, this.c.height);
    ctx.restore();
    this.labelBoxes = [];
    this.shafts = [];
    this.paint?.(this);
    this.paintOverlay();
  }

  /** What the view itself draws on top of the widget's picture (drag handles). */
  protected paintOverlay(): void {}

  /** After a change that may reach beyond this view: see `onChange`. */
  protected changed(): void {
    if (this.onChange) this.onChange();
    else this.render();
  }

  resize(): void {
    const box = this.c.getBoundingClientRect();
    if (box.width === 0 || !this.ctx) return;
    this.w = box.width;
    this.h = box.height;
    const ratio = window.devicePixelRatio || 1;
    this.c.width = Math.round(this.w * ratio);
    this.c.height = Math.round(this.h * ratio);
    this.ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.layout();
    this.changed();
  }

  layout(): void {}

  destroy(): void {
    this.ro?.disconnect();
    this.ro = null;
    themeRegistry.delete(this);
  }

  linePx(
    x1: number,
    y1: number,
    x2: number,
    y2: number,
    color: string,
    width = 2,
    dash?: Dash,
  ): void {
    const ctx = this.ctx;
    beginStroke(ctx, color, width, dash);
    ctx.moveTo(x1, y1);
    ctx.lineTo(x2, y2);
    endStroke(ctx);
  }

  arrowPx(
    x1: number,
    y1: number,
    x2: number,
    y2: number,
    color: string,
    options: ArrowOptions = {},
  ): void {
    const { w = 2.5, dash = null, label = null, head = 11, labelColor = null } = options;
    const textColor = labelColor ?? color;
    const m = Math.hypot(x2 - x1, y2 - y1);
    if (m < 1) {
      this.dotPx(x2, y2, color, 3.5);
      if (label) this.labelOffPoint(x2, y2, Math.SQRT1_2, -Math.SQRT1_2, label, textColor);
      return;
    }
    const dx = (x2 - x1) / m;
    const dy = (y2 - y1) / m;
    const k = Math.min(head, 0.55 * m);
    // a tip just past the edge keeps its head, which still shows; one further out is not in view
    if (!this.holds(x2, y2, k)) {
      this.leavingArrow([x1, y1, x2, y2], color, w, dash, label, textColor);
      return;
    }
    this.linePx(x1, y1, x2 - 0.8 * k * dx, y2 - 0.8 * k * dy, color, w, dash);
    this.shafts.push([x1, y1, x2, y2]);
    const bx = x2 - k * dx;
    const by = y2 - k * dy;
    const nx = -dy * 0.45 * k;
    const ny = dx * 0.45 * k;
    const ctx = this.ctx;
    ctx.save();
    ctx.fillStyle = color;
    ctx.beginPath();
    ctx.moveTo(x2, y2);
    ctx.lineTo(bx + nx, by + ny);
    ctx.lineTo(bx - nx, by - ny);
    ctx.closePath();
    ctx.fill();
    ctx.restore();
    if (label) this.labelOffPoint(x2, y2, dx, dy, label, textColor);
  }

  /**
   * An arrow whose tip lies beyond the canvas: its shaft runs out over the edge, without a head
   * (the tip is not in view), and its label stands beside the shaft where it leaves the canvas.
   */
  private leavingArrow(
    shaft: Segment,
    color: string,
    width: number,
    dash: Dash,
    label: string | null,
    labelColor: string,
  ): void {
    const [x1, y1, x2, y2] = shaft;
    this.linePx(x1, y1, x2, y2, color, width, dash);
    this.shafts.push(shaft);
    const inView = clipSegment(shaft, {
      x: this.w / 2,
      y: this.h / 2,
      halfW: this.w / 2,
      halfH: this.h / 2,
    });
    if (!label || !inView) return;
    const m = Math.hypot(x2 - x1, y2 - y1);
    const [dx, dy] = [(x2 - x1) / m, (y2 - y1) / m];
    // back from the edge along the shaft (not past its start), then off it towards the middle
    const back = Math.min(EXIT_LABEL_BACK_PX, (inView[1] - inView[0]) * m);
    const ex = x1 + inView[1] * (x2 - x1) - back * dx;
    const ey = y1 + inView[1] * (y2 - y1) - back * dy;
    const side = (this.w / 2 - ex) * -dy + (this.h / 2 - ey) * dx >= 0 ? 1 : -1;
    this.placeArrowLabel(ex, ey, -dy * side, dx * side, label, labelColor, EXIT_LABEL_GAP_PX, []);
  }

  /**
   * Many unlabelled arrows of one colour, each as `arrowPx` draws it (a dot where it is shorter
   * than a pixel), stroked and filled as one path each: a vector field costs two drawing calls
   * instead of two per arrow.
   */
  arrowsPx(
    arrows: readonly (readonly [number, number, number, number])[],
    color: string,
    options: { w?: number; head?: number } = {},
  ): void {
    const { w = 2.5, head = 11 } = options;
    const ctx = this.ctx;
    const heads: (() => void)[] = [];
    beginStroke(ctx, color, w);
    for (const [x1, y1, x2, y2] of arrows) {
      const m = Math.hypot(x2 - x1, y2 - y1);
      if (m < 1) {
        heads.push(() => {
          ctx.moveTo(x2 + 3.5, y2);
          ctx.arc(x2, y2, 3.5, 0, 2 * Math.PI);
        });
        continue;
      }
      const dx = (x2 - x1) / m;
      const dy = (y2 - y1) / m;
      const k = Math.min(head, 0.55 * m);
      this.shafts.push([x1, y1, x2, y2]);
      ctx.moveTo(x1, y1);
      // a tip out of view has no head, and its shaft runs out over the edge
      if (!this.holds(x2, y2, k)) {
        ctx.lineTo(x2, y2);
        continue;
      }
      ctx.lineTo(x2 - 0.8 * k * dx, y2 - 0.8 * k * dy);
      const [bx, by, nx, ny] = [x2 - k * dx, y2 - k * dy, -dy * 0.45 * k, dx * 0.45 * k];
      heads.push(() => {
        ctx.moveTo(x2, y2);
        ctx.lineTo(bx + nx, by + ny);
        ctx.lineTo(bx - nx, by - ny);
        ctx.closePath();
      });
    }
    endStroke(ctx);
    ctx.save();
    ctx.fillStyle = color;
    ctx.beginPath();
    for (const draw of heads) draw();
    ctx.fill();
    ctx.restore();
  }

  /**
   * Draws an arrow label (or, with `style`, another name) past the point (x, y) in the unit
   * direction (ux, uy), clear of a handle ring there (see `placeLabel`).
   */
  labelOffPoint(
    x: number,
    y: number,
    ux: number,
    uy: number,
    text: string,
    color: string,
    style = ARROW_LABEL_TEXT,
  ): void {
    const tip = { x, y, r: HANDLE_RING_PX };
    this.placeArrowLabel(x, y, ux, uy, text, color, ARROW_LABEL_GAP_PX, [tip], style);
  }

  private placeArrowLabel(
    x: number,
    y: number,
    ux: number,
    uy: number,
    text: string,
    color: string,
    gap: number,
    rings: Ring[],
    style = ARROW_LABEL_TEXT,
  ): void {
    const halfW = this.textWidth(text, style) / 2;
    const size = { halfW, halfH: style.size / 2, gap };
    const canvas = { w: this.w, h: this.h, edge: EDGE_PX };
    const box = placeLabel(x, y, ux, uy, size, canvas, {
      boxes: this.labelBoxes,
      shafts: this.shafts,
      rings: [...rings, ...this.handleRings()],
    });
    this.labelBoxes.push(box);
    this.textPx(box.x, box.y, text, color, {
      ...style,
      align: 'center',
      base: 'middle',
    });
  }

  /** The rings of the view's drag handles, which labels leave uncovered; none in a bare view. */
  protected handleRings(): Ring[] {
    return [];
  }

  /** Whether the pixel point lies on the canvas (its edge included), or at most `margin` px beyond. */
  holds(x: number, y: number, margin = 0): boolean {
    return x >= -margin && x <= this.w + margin && y >= -margin && y <= this.h + margin;
  }

  /**
   * A text centred on (x, y) that later arrow labels of the frame step around (an axis name
   * where an arrow may end).
   */
  obstacleTextPx(
    x: number,
    y: number,
    text: string,
    color: string,
    options: TextOptions = {},
  ): void {
    const size = options.size ?? 13;
    const pad = OBSTACLE_PAD_PX;
    this.labelBoxes.push({
      x,
      y,
      halfW: this.textWidth(text, options) / 2 + pad,
      halfH: size / 2 + pad,
    });
    this.textPx(x, y, text, color, { ...options, align: 'center', base: 'middle' });
  }

  /** The width of `text` in the canvas font; the monospace advance where it cannot be measured. */
  textWidth(text: string, options: TextOptions = {}): number {
    const { size = 13, weight = 600 } = options;
    const ctx = this.ctx;
    ctx.save();
    ctx.font = `${weight} ${size}px ${CANVAS_FONT_STACK}`;
    const measured = ctx.measureText?.(text)?.width;
    ctx.restore();
    return typeof measured === 'number' ? measured : 0.6 * size * [...text].length;
  }

  /** A centre x that keeps a text of half-width `half` inside the canvas. */
  insideX(x: number, half: number): number {
    return keepInside(x, half, this.w, EDGE_PX);
  }

  /** A centre y that keeps a text of half-height `half` inside the canvas. */
  insideY(y: number, half: number): number {
    return keepInside(y, half, this.h, EDGE_PX);
  }

  dotPx(x: number, y: number, color: string, r = 4, hollow = false): void {
    const ctx = this.ctx;
    ctx.save();
    ctx.beginPath();
    ctx.arc(x, y, r, 0, 2 * Math.PI);
    if (hollow) {
      ctx.fillStyle = this.C.panel;
      ctx.fill();
      ctx.strokeStyle = color;
      ctx.lineWidth = 2.2;
      ctx.stroke();
    } else {
      ctx.fillStyle = color;
      ctx.fill();
    }
    ctx.restore();
  }

  /**
   * A text anchored at (x, y). When the anchor lies on the canvas, the text is moved just as far
   * as it must to lie wholly inside it, so a label at the edge is never cut off; a text anchored
   * beyond the edge belongs to something out of view and is drawn where it is (and clipped).
   */
  textPx(x: number, y: number, text: string, color: string, options: TextOptions = {}): void {
    this.drawText(x, y, text, color, options, this.holds(x, y));
  }

  /** `textPx` with the choice whether to keep the text inside made by the caller. */
  protected drawText(
    x: number,
    y: number,
    text: string,
    color: string,
    options: TextOptions,
    keepInside: boolean,
  ): void {
    const { align = 'left', base = 'alphabetic', size = 13, weight = 600, halo = true } = options;
    if (keepInside && this.w > 0) {
      const reach = textReach(this.textWidth(text, { size, weight }), size, align, base);
      [x, y] = anchorInside(x, y, reach, { w: this.w, h: this.h, edge: EDGE_PX });
    }
    const ctx = this.ctx;
    ctx.save();
    ctx.font = `${weight} ${size}px ${CANVAS_FONT_STACK}`;
    ctx.textAlign = align;
    ctx.textBaseline = base;
    if (halo) {
      ctx.strokeStyle = this.C.panel;
      ctx.lineWidth = 4;
      ctx.lineJoin = 'round';
      ctx.strokeText(text, x, y);
    }
    ctx.fillStyle = color;
    ctx.fillText(text, x, y);
    ctx.restore();
  }

  /**
   * A label beginning `gap` px right of x; where the canvas ends before the label would, it
   * ends `gap` px left of x instead, over the bar or mark it names.
   */
  textAfterPx(
    x: number,
    y: number,
    text: string,
    color: string,
    options: TextOptions = {},
    gap = 8,
  ): void {
    const fits = x + gap + this.textWidth(text, options) <= this.w - EDGE_PX;
    this.textPx(fits ? x + gap : x - gap, y, text, color, {
      ...options,
      align: fits ? 'left' : 'right',
    });
  }

  /**
   * A name with a subscript (a_b drawn as a with a lowered, smaller b), aligned as a whole like
   * `textPx` and kept inside the canvas the same way.
   */
  subscriptTextPx(
    x: number,
    y: number,
    main: string,
    sub: string,
    color: string,
    options: TextOptions = {},
  ): void {
    const { align = 'left', base = 'alphabetic', size = 13, weight = 600 } = options;
    const subSize = Math.round(SUBSCRIPT_SCALE * size);
    const mainW = this.textWidth(main, { size, weight });
    const width = mainW + this.textWidth(sub, { size: subSize, weight });
    let [left, at] = [x - textReach(width, size, align, base).left, y];
    if (this.holds(x, y))
      [left, at] = anchorInside(left, y, textReach(width, size, 'left', base), {
        w: this.w,
        h: this.h,
        edge: EDGE_PX,
      });
    const rest = { ...options, align: 'left' as const };
    this.drawText(left, at, main, color, rest, false);
    this.drawText(
      left + mainW,
      at + SUBSCRIPT_DROP * size,
      sub,
      color,
      { ...rest, size: subSize },
      false,
    );
  }

  polyPx(
    points: readonly Pt[],
    fill: string | null | undefined,
    stroke: string | null | undefined,
    options: PolyOptions = {},
  ): void {
    const { w = 1.5, alpha = 1, dash = null } = options;
    if (points.length === 0) return;
    const ctx = this.ctx;
    ctx.save();
    ctx.globalAlpha = alpha;
    ctx.beginPath();
    ctx.moveTo(points[0][0], points[0][1]);
    for (let i = 1; i < points.length; i++) ctx.lineTo(points[i][0], points[i][1]);
    ctx.closePath();
    if (fill) {
      ctx.fillStyle = fill;
      ctx.fill();
    }
    if (stroke) {
      ctx.strokeStyle = stroke;
      ctx.lineWidth = w;
      if (dash) ctx.setLineDash(dash as number[]);
      ctx.stroke();
    }
    ctx.restore();
  }

  /** An open polyline through pixel points (curves, paths); not closed, never filled. */
  pathPx(points: readonly Pt[], color: string, width = 2, dash?: Dash): void {
    if (points.length < 2) return;
    const ctx = this.ctx;
    beginStroke(ctx, color, width, dash);
    ctx.moveTo(points[0][0], points[0][1]);
    for (let i = 1; i < points.length; i++) ctx.lineTo(points[i][0], points[i][1]);
    endStroke(ctx);
  }

  /** A filled axis-aligned rectangle between two opposite pixel corners. */
  fillRectPx(x0: number, y0: number, x1: number, y1: number, color: string, alpha = 1): void {
    const ctx = this.ctx;
    ctx.save();
    ctx.globalAlpha = alpha;
    ctx.fillStyle = color;
    ctx.fillRect(Math.min(x0, x1), Math.min(y0, y1), Math.abs(x1 - x0), Math.abs(y1 - y0));
    ctx.restore();
  }

  handlePx(x: number, y: number, color: string): void {
    const ctx = this.ctx;
    ctx.save();
    ctx.beginPath();
    ctx.arc(x, y, HANDLE_RADIUS_PX, 0, 2 * Math.PI);
    ctx.fillStyle = this.C.panel;
    ctx.fill();
    ctx.strokeStyle = color;
    ctx.lineWidth = HANDLE_STROKE_PX;
    ctx.stroke();
    ctx.beginPath();
    ctx.arc(x, y, 2.6, 0, 2 * Math.PI);
    ctx.fillStyle = color;
    ctx.fill();
    ctx.restore();
  }
}
