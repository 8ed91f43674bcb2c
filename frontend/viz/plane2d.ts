// A square-scaled coordinate plane with draggable handles and world-coordinate drawing.
import {
  beginStroke,
  CanvasView,
  EDGE_PX,
  endStroke,
  HANDLE_RING_PX,
  type ArrowOptions,
  type Dash,
  type PolyOptions,
  type TextOptions,
} from './canvas-view';
import { graphPoint, nearestIndex, snapValue } from './drag-geometry';
import { clamp, formatNumber } from './format';
import type { Ring } from './label-place';
import type { PaletteKey } from './palette';
import { capturePointer, pointerPos, releasePointer } from './pointer';
import { EPS, type Pt } from './point';
import { labelStep, multiplesIn } from './ticks';

export interface HandleOptions {
  /** False while the handle is to be ignored: it is then neither taken by a drag nor drawn. */
  active?: () => boolean;
  /** Replaces the view's snap step for this handle. */
  snap?: number;
  /** The ring's colour: the view draws the handle on top of each picture. Without it the widget draws it. */
  color?: PaletteKey;
}

export interface DragHandle extends HandleOptions {
  get: () => Pt;
  set: (x: number, y: number) => void;
}

/** The part of the plane a view shows: the visible width and the world point at the centre. */
export interface PlaneView {
  span: number;
  cx: number;
  cy: number;
}

export interface Plane2DOptions {
  span?: number;
  cx?: number;
  cy?: number;
  snap?: number;
  onFreeClick?: ((x: number, y: number) => void) | null;
  draw: (view: Plane2D) => void;
}

export interface GridOptions {
  step?: number;
  labels?: boolean;
  axisLabels?: readonly [string, string] | null;
}

export interface PlaneTextOptions extends TextOptions {
  dx?: number;
  dy?: number;
}

/** Height of the top strip that holds the y axis's name, kept free of tick labels. */
const AXIS_NAME_BAND_PX = 24;

/** Room kept between a y number and the row of x numbers. */
const ROW_GAP_PX = 3;

/** Pixel length of the right-angle mark's legs. */
const RIGHT_ANGLE_PX = 12;

export class Plane2D extends CanvasView {
  span: number;
  cx: number;
  cy: number;
  snap: number;
  onFreeClick: ((x: number, y: number) => void) | null;
  handles: DragHandle[] = [];
  drag: DragHandle | null = null;
  s = 1;

  constructor(canvas: HTMLCanvasElement, options: Plane2DOptions) {
    super(canvas);
    this.span = options.span ?? 12;
    this.cx = options.cx ?? 0;
    this.cy = options.cy ?? 0;
    this.snap = options.snap ?? 0.5;
    this.onFreeClick = options.onFreeClick ?? null;
    this.paint = options.draw;
    canvas.addEventListener('pointerdown', (e) => this.down(e));
    canvas.addEventListener('pointermove', (e) => this.move(e));
    canvas.addEventListener('pointerup', (e) => this.up(e));
    canvas.addEventListener('pointercancel', (e) => this.up(e));
  }

  layout(): void {
    this.s = this.w / this.span;
  }

  /** Shows another part of the plane: any of span and centre, then re-lays out and redraws. */
  setView(view: Partial<PlaneView>): void {
    if (view.span !== undefined) this.span = view.span;
    if (view.cx !== undefined) this.cx = view.cx;
    if (view.cy !== undefined) this.cy = view.cy;
    if (this.w !== 0) {
      this.layout();
      this.render();
    }
  }

  X(x: number): number {
    return this.w / 2 + (x - this.cx) * this.s;
  }
  Y(y: number): number {
    return this.h / 2 - (y - this.cy) * this.s;
  }
  wx(px: number): number {
    return this.cx + (px - this.w / 2) / this.s;
  }
  wy(py: number): number {
    return this.cy - (py - this.h / 2) / this.s;
  }
  get xmin(): number {
    return this.wx(0);
  }
  get xmax(): number {
    return this.wx(this.w);
  }
  get ymin(): number {
    return this.wy(this.h);
  }
  get ymax(): number {
    return this.wy(0);
  }

  addHandle(
    get: () => Pt,
    set: (x: number, y: number) => void,
    options: HandleOptions = {},
  ): DragHandle {
    const handle: DragHandle = { get, set, ...options };
    this.handles.push(handle);
    return handle;
  }

  /**
   * A handle that rides on the graph of f at the abscissa `x()`: a drag moves only x, and where
   * f has no finite value the handle waits on the x axis (see `graphPoint`).
   */
  addGraphHandle(
    x: () => number,
    f: (x: number) => number,
    setX: (x: number) => void,
    options: HandleOptions = {},
  ): DragHandle {
    return this.addHandle(() => graphPoint(f, x()), setX, options);
  }

  pos(e: { clientX: number; clientY: number }): [number, number] {
    return pointerPos(this.c, e);
  }

  hit(px: number, py: number): DragHandle | null {
    const points = this.handles.map((hd) => {
      if (hd.active && !hd.active()) return null;
      const [x, y] = hd.get();
      return [this.X(x), this.Y(y)] as const;
    });
    const i = nearestIndex(points, px, py);
    return i < 0 ? null : this.handles[i];
  }

  down(e: PointerEvent): void {
    const [px, py] = this.pos(e);
    const handle = this.hit(px, py);
    if (handle) {
      this.drag = handle;
      capturePointer(this.c, e.pointerId);
      e.preventDefault();
      this.move(e);
    } else if (this.onFreeClick) {
      this.onFreeClick(this.wx(px), this.wy(py));
      this.changed();
    }
  }

  move(e: PointerEvent): void {
    const [px, py] = this.pos(e);
    if (!this.drag) {
      this.c.style.cursor = this.hit(px, py) ? 'grab' : this.onFreeClick ? 'crosshair' : 'default';
      return;
    }
    const step = this.drag.snap ?? this.snap;
    const x = clamp(snapValue(this.wx(px), step), this.xmin, this.xmax);
    const y = clamp(snapValue(this.wy(py), step), this.ymin, this.ymax);
    this.drag.set(x, y);
    this.changed();
  }

  up(e: PointerEvent): void {
    if (!this.drag) return;
    this.drag = null;
    releasePointer(this.c, e.pointerId);
  }

  protected handleRings(): Ring[] {
    return this.handles
      .filter((hd) => !hd.active || hd.active())
      .map((hd) => {
        const [x, y] = hd.get();
        return { x: this.X(x), y: this.Y(y), r: HANDLE_RING_PX };
      });
  }

  /** Every active handle that has a colour, drawn last so that nothing covers a ring. */
  protected paintOverlay(): void {
    for (const hd of this.handles) {
      if (hd.color && (!hd.active || hd.active())) this.handle(hd.get(), this.C[hd.color]);
    }
  }

  grid(options: GridOptions = {}): void {
    const { step = 1, labels = true, axisLabels = null } = options;
    const { ctx, w, h, C } = this;
    ctx.save();
    ctx.strokeStyle = C.grid;
    ctx.lineWidth = 1;
    ctx.beginPath();
    for (const x of multiplesIn(this.xmin, this.xmax, step)) {
      const px = Math.round(this.X(x)) + 0.5;
      ctx.moveTo(px, 0);
      ctx.lineTo(px, h);
    }
    for (const y of multiplesIn(this.ymin, this.ymax, step)) {
      const py = Math.round(this.Y(y)) + 0.5;
      ctx.moveTo(0, py);
      ctx.lineTo(w, py);
    }
    ctx.stroke();
    ctx.strokeStyle = C.axis;
    ctx.lineWidth = 1.3;
    ctx.beginPath();
    const ax = Math.round(this.X(0)) + 0.5;
    const ay = Math.round(this.Y(0)) + 0.5;
    ctx.moveTo(ax, 0);
    ctx.lineTo(ax, h);
    ctx.moveTo(0, ay);
    ctx.lineTo(w, ay);
    ctx.stroke();
    ctx.restore();
    if (labels) this.gridLabels(step, axisLabels !== null);
    if (axisLabels) {
      this.textPx(w - 8, this.Y(0) - 9, axisLabels[0], C.muted, { size: 12, align: 'right' });
      // left of the axis: arrows mostly point into the right half, and their labels are opaque
      this.textPx(this.X(0) - 7, 14, axisLabels[1], C.muted, { size: 12, align: 'right' });
    }
  }

  /**
   * The numbers of the grid lines. A number stands centred on its line, so one whose line is
   * too near the canvas edge for it to fit is left out rather than moved off its line; a y
   * number level with the row of x numbers (both gathered at an edge while the axes are out of
   * view) is left out too, so the row reads as one scale.
   */
  private gridLabels(step: number, axisNamed: boolean): void {
    const { w, h, C } = this;
    const ls = labelStep(step, this.s, 32);
    const opts = { size: 11, weight: 500, halo: false };
    const half = opts.size / 2;
    const fits = (centre: number, reach: number, size: number) =>
      centre - reach >= EDGE_PX && centre + reach <= size - EDGE_PX;
    const row = clamp(this.Y(0) + 4, 2, h - 14);
    for (const x of multiplesIn(this.xmin, this.xmax, ls)) {
      if (Math.abs(x) < EPS) continue;
      const text = formatNumber(x);
      const at = this.X(x);
      if (!fits(at, this.textWidth(text, opts) / 2, w)) continue;
      this.textPx(at, row, text, C.muted, { ...opts, align: 'center', base: 'top' });
    }
    const ys = multiplesIn(this.ymin, this.ymax, ls).filter((y) => Math.abs(y) >= EPS);
    const texts = ys.map((y) => formatNumber(y));
    const widest = Math.max(0, ...texts.map((text) => this.textWidth(text, opts)));
    // right-aligned beside the y axis, or at an edge with room for the widest number
    const col = clamp(this.X(0) - 5, Math.max(26, EDGE_PX + widest), w - 4);
    ys.forEach((y, i) => {
      const at = this.Y(y);
      if (!fits(at, half, h)) return;
      if (axisNamed && at < AXIS_NAME_BAND_PX) return; // the band of the y axis's name
      if (at + half + ROW_GAP_PX > row && at - half - ROW_GAP_PX < row + opts.size) return;
      this.textPx(col, at, texts[i], C.muted, { ...opts, align: 'right', base: 'middle' });
    });
  }

  /** `textPx` at a world point moved by dx, dy pixels; kept inside the canvas while the point is in view. */
  text(p: Pt, text: string, color: string, options: PlaneTextOptions = {}): void {
    const { dx = 0, dy = 0, ...rest } = options;
    const [x, y] = [this.X(p[0]), this.Y(p[1])];
    this.drawText(x + dx, y + dy, text, color, rest, this.holds(x, y));
  }

  line(p: Pt, q: Pt, color: string, width = 2, dash?: Dash): void {
    this.linePx(this.X(p[0]), this.Y(p[1]), this.X(q[0]), this.Y(q[1]), color, width, dash);
  }
  arrow(p: Pt, q: Pt, color: string, options?: ArrowOptions): void {
    this.arrowPx(this.X(p[0]), this.Y(p[1]), this.X(q[0]), this.Y(q[1]), color, options);
  }
  dot(p: Pt, color: string, r = 4, hollow = false): void {
    this.dotPx(this.X(p[0]), this.Y(p[1]), color, r, hollow);
  }
  poly(
    points: readonly Pt[],
    fill: string | null | undefined,
    stroke: string | null | undefined,
    options?: PolyOptions,
  ): void {
    this.polyPx(this.toPx(points), fill, stroke, options);
  }
  /** An open polyline through world points. */
  path(points: readonly Pt[], color: string, width = 2, dash?: Dash): void {
    this.pathPx(this.toPx(points), color, width, dash);
  }
  handle(p: Pt, color: string): void {
    this.handlePx(this.X(p[0]), this.Y(p[1]), color);
  }
  /**
   * `text`, moved sideways just as far as it takes to keep the whole text inside the canvas: a
   * label beside a point near the edge stays readable instead of running off it.
   */
  textInside(p: Pt, text: string, color: string, options: PlaneTextOptions = {}): void {
    const { dx = 0, dy = 0, align = 'left', ...rest } = options;
    const width = this.textWidth(text, rest);
    const at = this.X(p[0]) + dx;
    const left = align === 'left' ? at : align === 'right' ? at - width : at - width / 2;
    const centre = this.insideX(left + width / 2, width / 2);
    this.textPx(centre, this.Y(p[1]) + dy, text, color, { ...rest, align: 'center' });
  }

  infLine(p: Pt, dir: Pt, color: string, width = 1.5, dash?: Dash): void {
    const len = Math.hypot(dir[0], dir[1]);
    if (len < EPS) return;
    const k = (4 * this.span) / len;
    this.line(
      [p[0] - k * dir[0], p[1] - k * dir[1]],
      [p[0] + k * dir[0], p[1] + k * dir[1]],
      color,
      width,
      dash,
    );
  }

  arc(centre: Pt, a0: number, a1: number, radius: number, color: string, width = 2): void {
    const ctx = this.ctx;
    beginStroke(ctx, color, width);
    // screen y points down, so mathematical angles are negated; a1 > a0 runs counter-clockwise
    ctx.arc(this.X(centre[0]), this.Y(centre[1]), radius, -a0, -a1, a1 > a0);
    endStroke(ctx);
  }

  circle(
    centre: Pt,
    r: number,
    color: string,
    width = 1.3,
    dash: readonly number[] = [4, 4],
  ): void {
    const ctx = this.ctx;
    beginStroke(ctx, color, width, dash);
    ctx.arc(this.X(centre[0]), this.Y(centre[1]), Math.abs(r) * this.s, 0, 2 * Math.PI);
    endStroke(ctx);
  }

  rightAngle(vertex: Pt, dir1: Pt, dir2: Pt, color: string): void {
    const l1 = Math.hypot(dir1[0], dir1[1]);
    const l2 = Math.hypot(dir2[0], dir2[1]);
    if (l1 < EPS || l2 < EPS) return;
    const k = RIGHT_ANGLE_PX / this.s;
    const a: Pt = [vertex[0] + (k * dir1[0]) / l1, vertex[1] + (k * dir1[1]) / l1];
    const b: Pt = [a[0] + (k * dir2[0]) / l2, a[1] + (k * dir2[1]) / l2];
    const c: Pt = [vertex[0] + (k * dir2[0]) / l2, vertex[1] + (k * dir2[1]) / l2];
    this.path([a, b, c], color, 1.5);
  }

  private toPx(points: readonly Pt[]): Pt[] {
    return points.map((p) => [this.X(p[0]), this.Y(p[1])] as const);
  }
}
