// The one skeleton every widget stands on. Set-up runs when the root `div.widget` is attached
// and binds everything once: the widget keeps its state in one object, the kit's controls write
// into it, and after every change the kit refreshes the widget: each readout is rebuilt from the
// state and each view redraws. Draw callbacks only paint; they never read or write the page.
// Teardown destroys the views and stops every animation and interval the widget started.
import { every, frameLoop, playOnce, type FrameLoop, type Stop } from './animation';
import { CanvasView } from './canvas-view';
import { Chart } from './chart';
import { readNumber, scopedQuery, segmentedControl, setSegment } from './controls';
import { clamp } from './format';
import {
  bindFormulaInput,
  bindFormulaInputs,
  type FormulaBinding,
  type FormulaGroupBinding,
} from './formula-binding';
import { NumberLine, type NumberLineOptions } from './number-line';
import { Plane2D, type Plane2DOptions } from './plane2d';
import { Space3D, type Space3DOptions } from './space3d';

type ElementType<E extends Element> = abstract new (...args: never[]) => E;
type CanvasRef = HTMLCanvasElement | string;

export interface SliderOptions {
  /** The state's starting value; the slider is set to it (held to its range and step). */
  value: number;
  /**
   * The text of the value label, the `.readout` beside the slider in its row. Without it the
   * slider has no label of its own (the widget's readouts show the value, or nothing does).
   */
  text?: (value: number) => string;
  /** Takes the value the student set into the state. */
  onInput: (value: number) => void;
}

export interface SliderBinding {
  /** Moves the slider to the value it can show nearest to v, updates its label, returns that value. */
  set(v: number): number;
}

export interface FieldBinding {
  /** The field's current text. */
  readonly text: string;
  /** Writes a text into the field (as if typed, without the refresh). */
  set(text: string): void;
}

export interface WidgetKit {
  root: HTMLElement;
  /** The widget's name (its root's `data-widget`), used in set-up errors. */
  name: string;
  /** The first element inside the root matching `selector`; throws naming the widget and selector. */
  need<E extends Element = HTMLElement>(selector: string, type?: ElementType<E>): E;
  /** All elements inside the root matching `selector`, at least one; throws like `need`. */
  needAll<E extends Element = HTMLElement>(selector: string, type?: ElementType<E>): E[];

  /** Views on a canvas of the widget (an element or a selector inside the root). */
  plane(canvas: CanvasRef, options: Plane2DOptions): Plane2D;
  numberLine(canvas: CanvasRef, options: NumberLineOptions): NumberLine;
  space(canvas: CanvasRef, options: Space3DOptions): Space3D;
  chart(canvas: CanvasRef, draw: (view: Chart) => void): Chart;
  /** A bare canvas view in pixels, for pictures without a coordinate system of their own. */
  canvas(canvas: CanvasRef, draw: (view: CanvasView) => void): CanvasView;
  /** Adopts any other view: it joins the widget's refresh and is destroyed at teardown. */
  own<V extends CanvasView>(view: V): V;

  /** An element whose HTML is rebuilt from the state at every refresh and written when it changed. */
  readout(selector: string, html: () => string): void;
  /** An SVG element whose content is rebuilt from the state at every refresh. */
  svg(selector: string, markup: () => string): void;
  /**
   * Keeps markup the widget built itself in step with the state, in place, at every refresh
   * (classes and texts of grid cells, a grid rebuilt when its shape changed), so that a field
   * being typed in or a focused button survives the refresh.
   */
  update(fn: () => void): void;
  /** Rebuilds every readout and redraws every view; the controls call it after their handler. */
  refresh(): void;

  // Controls. Each is bound once; after its handler has changed the state, the widget refreshes.
  slider(selector: string, options: SliderOptions): SliderBinding;
  /** A segmented choice: marks `value`, then reports the `data-v` of each clicked button. */
  segments(
    selector: string,
    value: string,
    onChange: (value: string) => void,
  ): { set(value: string): void };
  checkbox(selector: string, checked: boolean, onInput: (checked: boolean) => void): void;
  /** A number field: starts at `value`, reports what it reads as (`readNumber`: unreadable is 0). */
  numberField(selector: string, value: number, onInput: (value: number) => void): FieldBinding;
  /**
   * Number fields read together as one vector (the components of a typed vector, in markup
   * order): they start at `values` and report all their numbers on every edit of one.
   */
  numberFields<V extends readonly number[]>(
    selector: string,
    values: V,
    onInput: (values: V) => void,
  ): { readonly texts: string[]; set(texts: readonly string[]): void };
  /** A text field or a select: starts at `value`, reports its text. */
  textField(selector: string, value: string, onInput: (text: string) => void): FieldBinding;
  button(selector: string, onClick: () => void): void;
  /**
   * Events of `type` on elements matching `target` inside the container `selector`, whose
   * content may be rebuilt (input grids, term buttons): one listener on the container hands the
   * matching element and the event to the handler, then the widget refreshes.
   */
  on(
    selector: string,
    type: string,
    target: string,
    handler: (el: HTMLElement, event: Event) => void,
  ): void;
  /**
   * A formula row (`div.row.fn` with its text input, optional `select.pre` and `span.ferr`).
   * The binding holds the current function: the last one that compiled. A preset list marked
   * `data-records` is left to the widget, which writes a chosen record's formula with `set`.
   */
  formula(selector: string, vars?: readonly string[]): FormulaBinding;
  /**
   * A row of several formula fields with one `span.ferr` (a system f₁ = 0, f₂ = 0): its text
   * inputs in markup order. Its preset list, if any, is the widget's, which writes all texts
   * with `set`.
   */
  formulas(selector: string, vars: readonly string[]): FormulaGroupBinding;

  /** A one-shot animation (see `playOnce`); a new call does not stop an older one. */
  play(durationMs: number, onFrame: (r: number) => void): Stop;
  loop(onFrame: (dtMs: number, nowMs: number) => void): FrameLoop;
  every(ms: number, fn: () => void): Stop;
  onTeardown(fn: () => void): void;
}

export type WidgetSetup = (kit: WidgetKit) => void | (() => void);

/** The value a range input can show nearest to v: on its step grid from `min`, inside its range. */
export function sliderValue(
  input: Pick<HTMLInputElement, 'min' | 'max' | 'step'>,
  v: number,
): number {
  const min = Number(input.min || 0);
  const max = Number(input.max || 100);
  const step = Number(input.step || 1);
  const steps = Math.round((clamp(v, min, max) - min) / step);
  const held = clamp(min + steps * step, min, max);
  // the step's own decimals drop binary noise (−4 + 12·0.1 is −2.8000000000000003)
  const decimals = (String(input.step).split('.')[1] ?? '').length;
  return Number(held.toFixed(decimals));
}

/** Builds the attachment for a widget's root element from its set-up function. */
export function widgetSetup(setup: WidgetSetup): (root: HTMLElement) => () => void {
  return (root) => {
    const name = root.dataset.widget ?? 'widget';
    const cleanups: (() => void)[] = [];
    const views: CanvasView[] = [];
    const readouts: (() => void)[] = [];
    const { q, qa } = scopedQuery(root);

    const checked = <E extends Element>(selector: string, el: Element, type?: ElementType<E>) => {
      if (type && !(el instanceof type))
        throw new Error(`${name}: "${selector}" is a <${el.localName}>, not the element it needs`);
      return el as E;
    };
    const need = <E extends Element = HTMLElement>(selector: string, type?: ElementType<E>) => {
      const el = q(selector);
      if (!el) throw new Error(`${name}: nothing matches "${selector}"`);
      return checked<E>(selector, el, type);
    };
    const needAll = <E extends Element = HTMLElement>(selector: string, type?: ElementType<E>) => {
      const els = qa(selector);
      if (els.length === 0) throw new Error(`${name}: nothing matches "${selector}"`);
      return els.map((el) => checked<E>(selector, el, type));
    };
    const canvasOf = (ref: CanvasRef) =>
      typeof ref === 'string' ? need(ref, HTMLCanvasElement) : ref;

    const refresh = () => {
      for (const write of readouts) write();
      for (const view of views) view.render();
    };
    const own = <V extends CanvasView>(view: V): V => {
      view.onChange = refresh;
      views.push(view);
      cleanups.push(() => view.destroy());
      return view;
    };
    const track = <T extends Stop>(stop: T): T => {
      cleanups.push(stop);
      return stop;
    };
    const html = (selector: string, build: () => string) => {
      const el = need<Element>(selector);
      // an unchanged text is not written again: no new layout while a drag stays on one snap point
      let shown: string | null = null;
      readouts.push(() => {
        const next = build();
        if (next !== shown) el.innerHTML = shown = next;
      });
    };
    const listen = (el: Element, type: string, handler: () => void) =>
      el.addEventListener(type, () => {
        handler();
        refresh();
      });
    const field = (selector: string, text: string, onInput: (el: HTMLInputElement) => void) => {
      const el = need<HTMLInputElement>(selector);
      el.value = text;
      listen(el, 'input', () => onInput(el));
      return {
        get text() {
          return el.value;
        },
        set: (t: string) => void (el.value = t),
      };
    };

    const kit: WidgetKit = {
      root,
      name,
      need,
      needAll,
      plane: (c, o) => own(new Plane2D(canvasOf(c), o)),
      numberLine: (c, o) => own(new NumberLine(canvasOf(c), o)),
      space: (c, o) => own(new Space3D(canvasOf(c), o)),
      chart: (c, d) => own(new Chart(canvasOf(c), d)),
      canvas: (c, d) => own(new CanvasView(canvasOf(c), d as (view: CanvasView) => void)),
      own,
      readout: html,
      svg: html,
      update: (fn) => void readouts.push(fn),
      refresh,
      slider(selector, { value, text, onInput }) {
        const input = need(selector, HTMLInputElement);
        const label = text ? input.parentElement?.querySelector('.readout') : null;
        if (text && !label)
          throw new Error(`${name}: the slider "${selector}" has no .readout beside it`);
        const show = (v: number) => void (label && text && (label.textContent = text(v)));
        const set = (v: number) => {
          const held = sliderValue(input, v);
          input.value = String(held);
          show(held);
          return held;
        };
        set(value);
        listen(input, 'input', () => {
          const v = Number(input.value);
          show(v);
          onInput(v);
        });
        return { set };
      },
      segments(selector, value, onChange) {
        const group = need(selector);
        setSegment(group, value);
        segmentedControl(group, (v) => {
          onChange(v);
          refresh();
        });
        return { set: (v) => setSegment(group, v) };
      },
      checkbox(selector, on, onInput) {
        const box = need(selector, HTMLInputElement);
        box.checked = on;
        listen(box, 'input', () => onInput(box.checked));
      },
      numberField: (selector, value, onInput) =>
        field(selector, String(value), (el) => onInput(readNumber(el))),
      numberFields(selector, values, onInput) {
        const fields = needAll(selector, HTMLInputElement);
        // as many numbers as the markup has fields, which is the vector's length
        const read = () => onInput(fields.map(readNumber) as unknown as typeof values);
        fields.forEach((el, i) => {
          el.value = String(values[i] ?? '');
          listen(el, 'input', read);
        });
        return {
          get texts() {
            return fields.map((el) => el.value);
          },
          set: (texts) => fields.forEach((el, i) => (el.value = texts[i] ?? '')),
        };
      },
      textField: (selector, value, onInput) => field(selector, value, (el) => onInput(el.value)),
      button: (selector, onClick) => listen(need(selector), 'click', onClick),
      on(selector, type, target, handler) {
        const container = need(selector);
        container.addEventListener(type, (event) => {
          const hit = event.target instanceof Element ? event.target.closest(target) : null;
          if (!(hit instanceof HTMLElement) || !container.contains(hit)) return;
          handler(hit, event);
          refresh();
        });
      },
      formula(selector, vars = ['x']) {
        const row = need(selector);
        const input = row.querySelector('input');
        const error = row.querySelector('.ferr');
        if (!(input instanceof HTMLInputElement) || !error)
          throw new Error(`${name}: the formula row "${selector}" lacks its input or .ferr`);
        // a preset list of records (`data-records`) is the widget's own: it writes their formulas
        const preset = row.querySelector('select.pre:not([data-records])');
        return bindFormulaInput(
          input,
          preset instanceof HTMLSelectElement ? preset : null,
          error,
          refresh,
          vars,
        );
      },
      formulas(selector, vars) {
        const row = need(selector);
        const inputs = [...row.querySelectorAll('input')];
        const error = row.querySelector('.ferr');
        if (inputs.length === 0 || !error)
          throw new Error(`${name}: the formula row "${selector}" lacks its inputs or .ferr`);
        return bindFormulaInputs(inputs, error, refresh, vars);
      },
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
      refresh();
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
