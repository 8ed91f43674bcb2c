// Test support for every widget's mount test: mounts a widget in happy-dom as the chapter page
// does (inside `.viz`), with what happy-dom lacks for drawing: the engine's recording 2D context
// and a laid-out canvas size. The views are then sized once, as when the resize observer reports
// in a browser, and the helpers act as a student would: clicks, typing, drags.
import { flushSync, mount, unmount, type Component } from 'svelte';
import { vi } from 'vitest';
import type { CanvasView } from '$lib/viz/canvas-view';
import { recordingContext, type DrawnText } from '$lib/viz/test-views';
import { themeRegistry } from '$lib/viz/theme-registry';

export const CANVAS_W = 600;
export const CANVAS_H = 450;

export interface MountedWidget {
  root: HTMLElement;
  /** The widget's own views, in the order they were created. */
  views: CanvasView[];
  /** Texts drawn on the canvases since the last `clearTexts`. */
  texts: string[];
  /** The same with where they were drawn (canvas pixels). */
  drawn: DrawnText[];
  clearTexts(): void;
  q<E extends Element = HTMLElement>(selector: string): E;
  /** The readout's HTML (the first `div.readout`, unless told). */
  readout(selector?: string): string;
  /** The texts of the readout's paragraphs and loose pills. */
  lines(selector?: string): string[];
  /** Types into a field or picks an option, with the events a student's edit fires. */
  enter(selector: string | Element, text: string): void;
  click(selector: string | Element): void;
  /** Sets a range input or checkbox and fires the event the widget listens to. */
  setInput(selector: string, value: number | boolean): void;
  /** Drags the handle at world point `from` to world point `to` on the first view. */
  drag(from: readonly [number, number], to: readonly [number, number], view?: number): void;
  /** Presses a number line at value `from`, moves to `to` and lets go. */
  dragLine(from: number, to: number, view?: number): void;
  /** Presses the canvas of a view at its centre, moves by (dx, dy) pixels and lets go. */
  turn(dx: number, dy: number, view?: number): void;
  /**
   * Removes the widget and tells what it left behind: live views and pending timers or frames.
   * Later calls (the test's `afterEach` after the test itself unmounted) do nothing.
   */
  unmount(): { views: number; timers: number };
}

export function mountWidget(widget: Component): MountedWidget {
  vi.useFakeTimers({
    // each timer with its cancel: a real clearInterval would leave a fake interval running
    toFake: [
      'setTimeout',
      'clearTimeout',
      'setInterval',
      'clearInterval',
      'requestAnimationFrame',
      'cancelAnimationFrame',
      'performance',
    ],
  });
  const drawn: DrawnText[] = [];
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(
    () => recordingContext(drawn) as unknown as RenderingContext,
  );
  vi.spyOn(HTMLCanvasElement.prototype, 'getBoundingClientRect').mockImplementation(
    () =>
      ({
        x: 0,
        y: 0,
        left: 0,
        top: 0,
        width: CANVAS_W,
        height: CANVAS_H,
        right: CANVAS_W,
        bottom: CANVAS_H,
      }) as DOMRect,
  );
  const before = new Set(themeRegistry);
  const target = document.createElement('div');
  target.className = 'viz';
  document.body.append(target);
  const component = mount(widget, { target });
  flushSync();
  const views = [...themeRegistry].filter((v) => !before.has(v)) as CanvasView[];
  for (const view of views) view.resize();

  let left: { views: number; timers: number } | null = null;
  const root = target.querySelector<HTMLElement>('div.widget');
  if (!root) throw new Error('the widget has no div.widget root');
  const q = <E extends Element = HTMLElement>(selector: string): E => {
    const el = root.querySelector<E>(selector);
    if (!el) throw new Error(`no ${selector} in the widget`);
    return el;
  };
  const pointer = (type: string, view: CanvasView, p: readonly [number, number]) => {
    const plane = view as unknown as { X(x: number): number; Y(y: number): number };
    view.c.dispatchEvent(
      new PointerEvent(type, {
        clientX: plane.X(p[0]),
        clientY: plane.Y(p[1]),
        pointerId: 1,
        bubbles: true,
        cancelable: true,
      }),
    );
  };
  return {
    root,
    views,
    get texts() {
      return drawn.map((t) => t.text);
    },
    get drawn() {
      return [...drawn];
    },
    clearTexts: () => void drawn.splice(0),
    q,
    readout: (selector = 'div.readout') => q(selector).innerHTML,
    lines: (selector = 'div.readout') => [...q(selector).children].map((el) => el.textContent),
    enter(selector, text) {
      const field = (typeof selector === 'string' ? q(selector) : selector) as
        HTMLInputElement | HTMLSelectElement;
      field.value = text;
      field.dispatchEvent(new Event('input', { bubbles: true }));
      // a pick in a list also ends the edit at once
      if (field instanceof HTMLSelectElement)
        field.dispatchEvent(new Event('change', { bubbles: true }));
      flushSync();
    },
    click(selector) {
      const el = typeof selector === 'string' ? q(selector) : selector;
      (el as HTMLElement).click();
      flushSync();
    },
    setInput(selector, value) {
      const input = q<HTMLInputElement>(selector);
      if (typeof value === 'boolean') {
        input.checked = value;
        input.dispatchEvent(new Event('change', { bubbles: true }));
      } else input.value = String(value);
      input.dispatchEvent(new Event('input', { bubbles: true }));
      flushSync();
    },
    drag(from, to, index = 0) {
      const view = views[index];
      pointer('pointerdown', view, from);
      pointer('pointermove', view, to);
      pointer('pointerup', view, to);
    },
    dragLine(from, to, index = 0) {
      const line = views[index] as unknown as { c: HTMLCanvasElement; X(v: number): number };
      for (const [type, value] of [
        ['pointerdown', from],
        ['pointermove', to],
        ['pointerup', to],
      ] as const) {
        line.c.dispatchEvent(
          new PointerEvent(type, {
            clientX: line.X(value),
            clientY: CANVAS_H / 2,
            pointerId: 1,
            bubbles: true,
            cancelable: true,
          }),
        );
      }
    },
    turn(dx, dy, index = 0) {
      const { c } = views[index];
      const at = (type: string, x: number, y: number) =>
        c.dispatchEvent(
          new PointerEvent(type, {
            clientX: CANVAS_W / 2 + x,
            clientY: CANVAS_H / 2 + y,
            pointerId: 1,
            bubbles: true,
            cancelable: true,
          }),
        );
      at('pointerdown', 0, 0);
      at('pointermove', dx, dy);
      at('pointerup', dx, dy);
    },
    unmount() {
      if (left) return left;
      unmount(component);
      flushSync();
      target.remove();
      left = {
        views: views.filter((v) => themeRegistry.has(v)).length,
        timers: vi.getTimerCount(),
      };
      vi.useRealTimers();
      vi.restoreAllMocks();
      return left;
    },
  };
}
