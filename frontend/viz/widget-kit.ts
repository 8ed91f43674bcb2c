// The one skeleton every widget stands on: set-up when the root `div.widget` is attached,
// queries scoped to that root, views and timers owned by the widget, and a teardown that
// destroys the views and stops every animation and interval it started.
import { every, frameLoop, playOnce, type FrameLoop, type Stop } from './animation';
import type { CanvasView } from './canvas-view';
import { Chart } from './chart';
import { scopedQuery } from './controls';
import { NumberLine, type NumberLineOptions } from './number-line';
import { Plane2D, type Plane2DOptions } from './plane2d';
import { Space3D, type Space3DOptions } from './space3d';

type CanvasRef = HTMLCanvasElement | string;

export interface WidgetKit {
  root: HTMLElement;
  q: ReturnType<typeof scopedQuery>['q'];
  qa: ReturnType<typeof scopedQuery>['qa'];
  /** Views on a canvas of the widget (an element or a selector inside the root), destroyed at teardown. */
  plane(canvas: CanvasRef, options: Plane2DOptions): Plane2D;
  numberLine(canvas: CanvasRef, options: NumberLineOptions): NumberLine;
  space(canvas: CanvasRef, options: Space3DOptions): Space3D;
  chart(canvas: CanvasRef, draw: (view: Chart) => void): Chart;
  /** Adopts any other view so that teardown destroys it. */
  own<V extends CanvasView>(view: V): V;
  /** A one-shot animation (see `playOnce`); a new call does not stop an older one. */
  play(durationMs: number, onFrame: (r: number) => void): Stop;
  loop(onFrame: (dtMs: number, nowMs: number) => void): FrameLoop;
  every(ms: number, fn: () => void): Stop;
  onTeardown(fn: () => void): void;
}

export type WidgetSetup = (kit: WidgetKit) => void | (() => void);

/** Builds the attachment for a widget's root element from its set-up function. */
export function widgetSetup(setup: WidgetSetup): (root: HTMLElement) => () => void {
  return (root) => {
    const cleanups: (() => void)[] = [];
    const { q, qa } = scopedQuery(root);
    const canvasOf = (ref: CanvasRef): HTMLCanvasElement => {
      const el = typeof ref === 'string' ? q<HTMLCanvasElement>(ref) : ref;
      if (!(el instanceof HTMLCanvasElement))
        throw new Error(`widget has no canvas ${String(ref)}`);
      return el;
    };
    const own = <V extends CanvasView>(view: V): V => {
      cleanups.push(() => view.destroy());
      return view;
    };
    const track = <T extends Stop>(stop: T): T => {
      cleanups.push(stop);
      return stop;
    };
    const kit: WidgetKit = {
      root,
      q,
      qa,
      plane: (c, o) => own(new Plane2D(canvasOf(c), o)),
      numberLine: (c, o) => own(new NumberLine(canvasOf(c), o)),
      space: (c, o) => own(new Space3D(canvasOf(c), o)),
      chart: (c, d) => own(new Chart(canvasOf(c), d)),
      own,
      play: (ms, onFrame) => track(playOnce(ms, onFrame)),
      loop: (onFrame) => {
        const l = frameLoop(onFrame);
        cleanups.push(l.stop);
        return l;
      },
      every: (ms, fn) => track(every(ms, fn)),
      onTeardown: (fn) => cleanups.push(fn),
    };
    const stopAll = () => {
      for (const fn of cleanups.splice(0).reverse()) fn();
    };
    let widgetCleanup: void | (() => void);
    try {
      widgetCleanup = setup(kit);
    } catch (error) {
      // what the set-up started before it failed would otherwise redraw and tick forever
      stopAll();
      throw error;
    }
    return () => {
      if (widgetCleanup) widgetCleanup();
      stopAll();
    };
  };
}
