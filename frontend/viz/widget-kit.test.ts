import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { cosineEase, playOnce } from './animation';
import type { FormulaGroupBinding } from './formula-binding';
import { themeRegistry } from './theme-registry';
import { layoutViewsForTest } from './test-views';
import { sliderValue, widgetSetup, type WidgetKit } from './widget-kit';
import { preferReducedMotion } from './testing/reduced-motion';

beforeEach(() => {
  vi.useFakeTimers({
    toFake: [
      'requestAnimationFrame',
      'cancelAnimationFrame',
      'setInterval',
      'clearInterval',
      'performance',
    ],
  });
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

test('playOnce runs from 0 to 1 on frames, and jumps to 1 under reduced motion', () => {
  preferReducedMotion(false);
  const seen: number[] = [];
  playOnce(1600, (r) => seen.push(r));
  vi.advanceTimersByTime(2000);
  expect(seen[0]).toBe(0);
  expect(seen.at(-1)).toBe(1);
  expect(seen.filter((r) => r === 1).length).toBe(1);
  preferReducedMotion(true);
  const jumped: number[] = [];
  playOnce(1600, (r) => jumped.push(r));
  vi.advanceTimersByTime(2000);
  expect(jumped).toEqual([1]);
  expect([cosineEase(0), cosineEase(1), cosineEase(2)]).toEqual([0, 1, 1]);
  expect(cosineEase(0.5)).toBeCloseTo(0.5, 12);
});

test('teardown destroys the views and stops animations, loops and intervals', () => {
  preferReducedMotion(false);
  const root = document.createElement('div');
  root.innerHTML = '<canvas class="a"></canvas><canvas class="b"></canvas>';
  const before = themeRegistry.size;
  const ticks = { play: 0, loop: 0, every: 0, own: 0 };
  const teardown = widgetSetup((w) => {
    w.plane('canvas.a', { draw: () => {} });
    w.chart(w.need('canvas.b', HTMLCanvasElement), () => {});
    w.play(10000, () => ticks.play++);
    w.loop(() => ticks.loop++);
    w.every(100, () => ticks.every++);
    return () => ticks.own++;
  })(root);
  expect(themeRegistry.size).toBe(before + 2);
  vi.advanceTimersByTime(500);
  const running = { ...ticks };
  expect(running.play > 0 && running.loop > 0 && running.every === 5).toBe(true);
  teardown();
  vi.advanceTimersByTime(1000);
  expect(ticks).toEqual({ ...running, own: 1 });
  expect(themeRegistry.size).toBe(before);
});

test('a missing canvas is a set-up error that names the selector and stops what was started', () => {
  preferReducedMotion(false);
  const root = document.createElement('div');
  root.innerHTML = '<canvas class="a"></canvas>';
  const before = themeRegistry.size;
  let ticks = 0;
  const attach = widgetSetup((w) => {
    w.plane('canvas.a', { draw: () => {} });
    w.every(100, () => ticks++);
    w.plane('canvas.none', { draw: () => {} });
  });
  expect(() => attach(root)).toThrow('widget: nothing matches "canvas.none"');
  vi.advanceTimersByTime(1000);
  expect([ticks, themeRegistry.size]).toEqual([0, before]);
});

/** A widget root with the given markup, named as a widget's root is. */
function rootWith(html: string): HTMLElement {
  const root = document.createElement('div');
  root.dataset.widget = 'Probe';
  root.innerHTML = html;
  document.body.append(root);
  return root;
}

const fire = (el: Element, type = 'input') => el.dispatchEvent(new Event(type, { bubbles: true }));

test('need names the widget and the selector, and checks the element type', () => {
  const root = rootWith('<div class="a"></div>');
  const needs = (fn: (w: WidgetKit) => unknown) => () => widgetSetup((w) => void fn(w))(root);
  expect(needs((w) => w.need('.b'))).toThrow('Probe: nothing matches ".b"');
  expect(needs((w) => w.needAll('input'))).toThrow('Probe: nothing matches "input"');
  expect(needs((w) => w.need('.a', HTMLCanvasElement))).toThrow(
    'Probe: ".a" is a <div>, not the element it needs',
  );
  expect(needs((w) => w.slider('.a', { value: 0, text: String, onInput() {} }))).toThrow('".a"');
  root.remove();
});

test('controls start at the state, write into it, and every change rebuilds the readout', () => {
  const root = rootWith(`
    <div class="row"><input type="range" min="-3" max="3" step="0.5" value="0" /><span class="readout v"></span></div>
    <div class="seg"><button data-v="a">A</button><button data-v="b">B</button></div>
    <input type="checkbox" class="c" />
    <input type="number" class="n" />
    <input type="number" class="v" /><input type="number" class="v" />
    <select class="s"><option value="x">x</option><option value="y">y</option></select>
    <button class="go">los</button>
    <div class="readout out"></div>`);
  const st = { r: 1.2, seg: 'b', c: true, n: 4, v: [1, 2.5], s: 'y', clicks: 0 };
  let slider: { set(v: number): number } | undefined;
  widgetSetup((w) => {
    slider = w.slider('input[type=range]', {
      value: st.r,
      text: (v) => `r = ${v}`,
      onInput: (v) => (st.r = v),
    });
    w.segments('.seg', st.seg, (v) => (st.seg = v));
    w.checkbox('input.c', st.c, (on) => (st.c = on));
    w.numberField('input.n', st.n, (n) => (st.n = n));
    w.numberFields('input.v', st.v, (v) => (st.v = v));
    w.textField('select', st.s, (t) => (st.s = t));
    w.button('button.go', () => st.clicks++);
    w.readout('.out', () => JSON.stringify(st));
  })(root);
  const $ = <E extends Element = HTMLInputElement>(sel: string) => root.querySelector(sel) as E;
  // 1.2 is held to the step grid; the label follows the value, the readout the state
  expect([$('input[type=range]').value, $('.v').textContent]).toEqual(['1', 'r = 1']);
  expect(st.r).toBe(1.2);
  expect($('.seg [data-v="b"]').getAttribute('aria-pressed')).toBe('true');
  expect([$('input.c').checked, $('input.n').value, $<HTMLSelectElement>('select').value]).toEqual([
    true,
    '4',
    'y',
  ]);
  $('input[type=range]').value = '-2.5';
  fire($('input[type=range]'));
  $('.seg [data-v="a"]').dispatchEvent(new MouseEvent('click', { bubbles: true }));
  $('input.c').checked = false;
  fire($('input.c'));
  $('input.n').value = '';
  fire($('input.n'));
  const second = root.querySelectorAll<HTMLInputElement>('input.v')[1];
  expect(second.value).toBe('2.5');
  second.value = '3,5';
  fire(second);
  $<HTMLSelectElement>('select').value = 'x';
  fire($('select'));
  $<HTMLButtonElement>('button.go').click();
  const now = { r: -2.5, seg: 'a', c: false, n: 0, v: [1, 3.5], s: 'x', clicks: 1 };
  expect(st).toEqual(now);
  expect($('.out').textContent).toBe(JSON.stringify(now));
  expect($('.v').textContent).toBe('r = -2.5');
  expect([slider!.set(9), $('input[type=range]').value]).toEqual([3, '3']);
  root.remove();
});

test('a slider with a value text needs its label; one without a text needs none', () => {
  const root = rootWith('<div class="row"><input type="range" min="0" max="2" step="0.5" /></div>');
  const input = root.querySelector('input')!;
  const bind = (text?: (v: number) => string) => () =>
    widgetSetup((w) => void w.slider('input', { value: 1, text, onInput: (v) => (got = v) }))(root);
  let got = 0;
  expect(bind(String)).toThrow('Probe: the slider "input" has no .readout beside it');
  bind()();
  expect(input.value).toBe('1');
  input.value = '1.5';
  fire(input);
  expect(got).toBe(1.5);
  root.remove();
});

test('a drag through a view rebuilds the readouts and redraws every view; a resize keeps the state', () => {
  const root = rootWith(
    '<canvas class="a"></canvas><canvas class="b"></canvas><p class="out"></p>',
  );
  const st = { p: [1, 1] as const as readonly [number, number], note: 'gelöst' };
  const paints = { a: 0, b: 0 };
  widgetSetup((w) => {
    const a = w.plane('canvas.a', { draw: () => paints.a++ });
    w.plane('canvas.b', { draw: () => paints.b++ });
    a.addHandle(
      () => st.p,
      (x, y) => (st.p = [x, y]),
      { color: 'ink' },
    );
    w.readout('.out', () => `${st.p.join(';')} ${st.note}`);
  })(root);
  layoutViewsForTest(root, 600, 450);
  expect(root.querySelector('.out')!.textContent).toBe('1;1 gelöst');
  const before = { ...paints };
  const canvas = root.querySelector('canvas.a')!;
  const at = (type: string, x: number, y: number) =>
    canvas.dispatchEvent(new PointerEvent(type, { clientX: x, clientY: y, pointerId: 1 }));
  // (1, 1) sits at pixel (350, 175) on a 600 × 450 plane of span 12
  vi.spyOn(canvas, 'getBoundingClientRect').mockReturnValue({ left: 0, top: 0 } as DOMRect);
  at('pointerdown', 350, 175);
  at('pointermove', 400, 175);
  at('pointerup', 400, 175);
  expect(root.querySelector('.out')!.textContent).toBe('2;1 gelöst');
  expect(paints.a - before.a).toBe(paints.b - before.b);
  expect(paints.b).toBeGreaterThan(before.b);
  root.remove();
});

test.each([
  // value, slider (min, max, step), held value
  [1.1818, '-4', '4', '0.1', 1.2],
  [-0.04, '-4', '4', '0.1', 0],
  [9, '-4', '4', '0.1', 4],
  [-0.35, '-4', '4', '0.1', -0.3],
  [4.9, '-4.5', '4.5', '0.05', 4.5],
  [2.47, '2', '8', '1', 2],
])('a slider holds %d to its grid: %s … %s by %s gives %d', (v, min, max, step, want) => {
  expect(Object.is(sliderValue({ min, max, step }, v), want)).toBe(true);
});

test('a formula row: formula presets are the binding’s, a list of records is left to the widget', () => {
  const row = (records: boolean) =>
    `<div class="row fn"><input class="fx" value="x^2"><select class="pre"${records ? ' data-records' : ''}>` +
    `<option value="${records ? '0' : 'x^2'}">x²</option><option value="${records ? '1' : 'sin(x)'}">sin</option></select>` +
    '<span class="ferr"></span></div>';
  const root = document.createElement('div');
  root.innerHTML = row(false) + row(true).replace('row fn', 'row fn own');
  const chosen: string[] = [];
  widgetSetup((w) => {
    w.formula('.fn:not(.own)');
    const own = w.formula('.own');
    w.textField('.own select.pre', '0', (v) => {
      chosen.push(v);
      own.set(['x^2', 'sin(x)'][Number(v)]);
    });
  })(root);
  const [bound, records] = root.querySelectorAll('select');
  const [boundField, ownField] = root.querySelectorAll('input');
  for (const select of [bound, records]) {
    select.value = select.options[1].value;
    select.dispatchEvent(new Event('input'));
    select.dispatchEvent(new Event('change'));
  }
  expect([boundField.value, ownField.value, chosen]).toEqual(['sin(x)', 'sin(x)', ['1']]);
});

test('events inside a rebuilt container reach the handler with their element; updates keep focus', () => {
  const root = rootWith('<div class="grid"></div><p class="out"></p>');
  const st = { cells: 2, picked: '', typed: [] as string[] };
  let built = 0;
  widgetSetup((w) => {
    const grid = w.need('.grid');
    w.update(() => {
      if (grid.children.length === st.cells) return;
      grid.innerHTML = Array.from({ length: st.cells }, (_, i) => `<input data-i="${i}" />`).join(
        '',
      );
      built++;
    });
    w.on('.grid', 'input', 'input', (el) =>
      st.typed.push(`${el.dataset.i}:${(el as HTMLInputElement).value}`),
    );
    w.on('.grid', 'click', 'input', (el) => {
      st.picked = el.dataset.i ?? '';
      st.cells = 3;
    });
    w.readout('.out', () => st.picked);
  })(root);
  const cell = (i: number) => root.querySelectorAll<HTMLInputElement>('.grid input')[i];
  cell(1).focus();
  cell(1).value = '7';
  fire(cell(1));
  // typing keeps the grid: the field in focus is the same element
  expect([built, document.activeElement === cell(1), st.typed]).toEqual([1, true, ['1:7']]);
  cell(0).click();
  expect([built, root.querySelectorAll('.grid input').length]).toEqual([2, 3]);
  expect(root.querySelector('.out')!.textContent).toBe('0');
  // an event on the container itself, outside every target, is not handed on
  root.querySelector('.grid')!.dispatchEvent(new MouseEvent('click', { bubbles: true }));
  expect(built).toBe(2);
  root.remove();
});

test('a row of two formulas: a typo in the first keeps both, set writes both', () => {
  const root = rootWith(`
    <div class="row fn"><input class="f1" value="x + y" /><input class="f2" value="x - y" />
      <span class="ferr"></span></div>`);
  let binding: FormulaGroupBinding | undefined;
  widgetSetup((w) => void (binding = w.formulas('.fn', ['x', 'y'])))(root);
  const [f1, f2] = root.querySelectorAll('input');
  f2.value = 'x * y';
  f1.value = 'x +';
  fire(f1);
  const at12 = () => binding!.fs.map((fn) => fn(1, 2));
  expect([at12(), root.querySelector('.ferr')!.textContent]).toEqual([
    [3, -1],
    'Formel endet unerwartet',
  ]);
  binding!.set(['2x', 'y']);
  expect([f1.value, at12(), root.querySelector('.ferr')!.textContent]).toEqual(['2x', [2, 2], '']);
  root.remove();
});

test('a readout whose text stays the same is not written again', () => {
  const root = rootWith('<button class="go">los</button><p class="out"></p>');
  const st = { n: 0 };
  widgetSetup((w) => {
    w.button('button.go', () => st.n++);
    w.readout('.out', () => `<b>${Math.min(st.n, 1)}</b>`);
  })(root);
  const first = root.querySelector('.out b');
  root.querySelector<HTMLButtonElement>('button.go')!.click();
  const second = root.querySelector('.out b');
  root.querySelector<HTMLButtonElement>('button.go')!.click();
  // 0 → 1 writes a new element; 1 → 1 keeps it
  expect([second === first, root.querySelector('.out b') === second]).toEqual([false, true]);
  expect(root.querySelector('.out')!.textContent).toBe('1');
  root.remove();
});
