// A rotatable orthographic 3D space. No depth sorting: what is drawn later lies on top.
import {
  CanvasView,
  type ArrowOptions,
  type Dash,
  type PolyOptions,
  type TextOptions,
} from './canvas-view';
import { clamp } from './format';
import type { Pt, Pt3 } from './point';
import { capturePointer, releasePointer } from './pointer';

export interface Space3DOptions {
  range?: number;
  draw: (view: Space3D) => void;
}

/** Radians of turn per pixel of pointer movement. */
const TURN_PER_PX = 0.01;
const PITCH_LIMIT = 1.45;
const AXIS_NAMES = ['x₁', 'x₂', 'x₃'];

export class Space3D extends CanvasView {
  range: number;
  yaw = -0.75;
  pitch = 0.42;
  s = 1;
  private last: [number, number] | null = null;

  constructor(canvas: HTMLCanvasElement, options: Space3DOptions) {
    super(canvas);
    this.range = options.range ?? 4;
    this.paint = options.draw;
    canvas.style.cursor = 'grab';
    canvas.addEventListener('pointerdown', (e) => {
      this.last = [e.clientX, e.clientY];
      capturePointer(canvas, e.pointerId);
      canvas.style.cursor = 'grabbing';
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', (e) => {
      if (!this.last) return;
      this.turn(e.clientX - this.last[0], e.clientY - this.last[1]);
      this.last = [e.clientX, e.clientY];
      this.render();
    });
    const stop = (e: PointerEvent) => {
      if (!this.last) return;
      this.last = null;
      releasePointer(canvas, e.pointerId);
      canvas.style.cursor = 'grab';
    };
    canvas.addEventListener('pointerup', stop);
    canvas.addEventListener('pointercancel', stop);
  }

  /** Turns the view by a pointer movement in pixels; the tilt stops at ±1.45 rad. */
  turn(dxPx: number, dyPx: number): void {
    this.yaw -= TURN_PER_PX * dxPx;
    this.pitch = clamp(this.pitch + TURN_PER_PX * dyPx, -PITCH_LIMIT, PITCH_LIMIT);
  }

  layout(): void {
    this.s = Math.min(this.w, this.h) / (2.7 * this.range);
  }

  P(p: Pt3): [number, number] {
    const [x, y, z] = p;
    const cy = Math.cos(this.yaw);
    const sy = Math.sin(this.yaw);
    const u = x * cy - y * sy;
    const v = x * sy + y * cy;
    return [
      this.w / 2 + u * this.s,
      this.h / 2 - (z * Math.cos(this.pitch) + v * Math.sin(this.pitch)) * this.s,
    ];
  }

  axes(): void {
    const n = Math.floor(this.range);
    const { C } = this;
    for (let t = -n; t <= n; t++) {
      this.line([t, -n, 0], [t, n, 0], C.grid, 1);
      this.line([-n, t, 0], [n, t, 0], C.grid, 1);
    }
    for (let k = 0; k < 3; k++) {
      const from = [0, 0, 0] as [number, number, number];
      const to = [0, 0, 0] as [number, number, number];
      const at = [0, 0, 0] as [number, number, number];
      from[k] = -this.range;
      to[k] = this.range + 0.5;
      at[k] = this.range + 1;
      this.arrow(from, to, C.axis, { w: 1.3, head: 8 });
      // an arrow ending at the axis's end (x × y along x₃) puts its label beside the name
      const [px, py] = this.P(at);
      this.obstacleTextPx(px, py, AXIS_NAMES[k], C.muted);
    }
  }

  line(p: Pt3, q: Pt3, color: string, width = 2, dash?: Dash): void {
    const a = this.P(p);
    const b = this.P(q);
    this.linePx(a[0], a[1], b[0], b[1], color, width, dash);
  }
  arrow(p: Pt3, q: Pt3, color: string, options?: ArrowOptions): void {
    const a = this.P(p);
    const b = this.P(q);
    this.arrowPx(a[0], a[1], b[0], b[1], color, options);
  }
  poly(
    points: readonly Pt3[],
    fill: string | null | undefined,
    stroke: string | null | undefined,
    options?: PolyOptions,
  ): void {
    this.polyPx(
      points.map((p) => this.P(p) as Pt),
      fill,
      stroke,
      options,
    );
  }
  /** An open polyline through world points. */
  path(points: readonly Pt3[], color: string, width = 2, dash?: Dash): void {
    this.pathPx(
      points.map((p) => this.P(p) as Pt),
      color,
      width,
      dash,
    );
  }
  dot(p: Pt3, color: string, r = 4, hollow = false): void {
    const a = this.P(p);
    this.dotPx(a[0], a[1], color, r, hollow);
  }
  text(
    p: Pt3,
    text: string,
    color: string,
    options: TextOptions & { dx?: number; dy?: number } = {},
  ): void {
    const { dx = 0, dy = 0, ...rest } = options;
    const a = this.P(p);
    this.textPx(a[0] + dx, a[1] + dy, text, color, rest);
  }
}
