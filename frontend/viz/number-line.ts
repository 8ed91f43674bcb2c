// One draggable horizontal axis.
import { CanvasView } from './canvas-view';
import { snapValue } from './drag-geometry';
import { clamp, formatNumber } from './format';
import { EPS } from './point';
import { pointerPos, scrubPointer } from './pointer';
import { labelStep, multiplesIn } from './ticks';

export interface NumberLineOptions {
  min: number;
  max: number;
  snap?: number;
  draw: (view: NumberLine) => void;
  onDrag?: (value: number, isDown: boolean) => void;
}

export class NumberLine extends CanvasView {
  min: number;
  max: number;
  snap: number;
  pad = 24;
  u = 1;
  private onDrag: ((value: number, isDown: boolean) => void) | null;

  constructor(canvas: HTMLCanvasElement, options: NumberLineOptions) {
    super(canvas);
    this.min = options.min;
    this.max = options.max;
    this.snap = options.snap ?? 0;
    this.paint = options.draw;
    this.onDrag = options.onDrag ?? null;
    if (this.onDrag) scrubPointer(canvas, (e, isDown) => this.report(e, isDown));
  }

  layout(): void {
    // an empty value range is shown as one unit wide instead of dividing by zero
    const range = this.max - this.min;
    this.u = (this.w - 2 * this.pad) / (range > 0 ? range : 1);
  }

  X(v: number): number {
    return this.pad + (v - this.min) * this.u;
  }
  V(px: number): number {
    return this.min + (px - this.pad) / this.u;
  }

  private report(e: PointerEvent, isDown: boolean): void {
    const [px] = pointerPos(this.c, e);
    const value = clamp(snapValue(this.V(px), this.snap), this.min, this.max);
    this.onDrag?.(value, isDown);
    this.changed();
  }

  /** A filled bar from value v0 to value v1 between the pixel rows y0 and y1 (lengths as bars). */
  bar(v0: number, v1: number, y0: number, y1: number, color: string, alpha = 1): void {
    this.fillRectPx(this.X(v0), y0, this.X(v1), y1, color, alpha);
  }

  axis(y: number, options: { step?: number } = {}): void {
    const { step = 1 } = options;
    const { C } = this;
    this.arrowPx(6, y, this.w - 6, y, C.axis, { w: 1.4, head: 8 });
    for (const v of multiplesIn(this.min, this.max, step, EPS)) {
      this.linePx(this.X(v), y - 4, this.X(v), y + 4, C.axis, 1.2);
    }
    const ls = labelStep(step, this.u, 28);
    for (const v of multiplesIn(this.min, this.max, ls, EPS)) {
      this.textPx(this.X(v), y + 17, formatNumber(v), C.muted, {
        align: 'center',
        size: 11,
        weight: 500,
        halo: false,
      });
    }
  }
}
