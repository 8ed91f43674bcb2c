// Mapping, hit testing, snapping and clamping of the views, without drawing (happy-dom has no
// 2D context, so render is a no-op here; the pixels are checked in Chromium).
import { describe, expect, test } from 'vitest';
import { Chart } from './chart';
import { NumberLine } from './number-line';
import { Plane2D } from './plane2d';
import { Space3D } from './space3d';
import { boxesApart, recordingContext, textBox, type DrawnText } from './test-views';

function sized<V extends { w: number; h: number; layout(): void }>(
  view: V,
  w: number,
  h: number,
): V {
  view.w = w;
  view.h = h;
  view.layout();
  return view;
}

const canvas = () => document.createElement('canvas');
const pointer = (type: string, x: number, y: number) =>
  new PointerEvent(type, { clientX: x, clientY: y, pointerId: 1, bubbles: true, cancelable: true });

describe('Plane2D', () => {
  test('span 12 on 600 × 450 gives 50 px per unit and the visible rectangle', () => {
    const p = sized(new Plane2D(canvas(), { draw: () => {} }), 600, 450);
    expect([p.s, p.xmin, p.xmax, p.ymin, p.ymax]).toEqual([50, -6, 6, -4.5, 4.5]);
    expect([p.X(1), p.Y(1), p.wx(350), p.wy(175)]).toEqual([350, 175, 1, 1]);
    p.setView({ span: 30, cx: 2 });
    expect([p.s, p.X(2)]).toEqual([20, 300]);
  });

  test('the nearest active handle within 22 px is taken; an inactive one never', () => {
    const p = sized(new Plane2D(canvas(), { draw: () => {} }), 600, 450);
    const far = p.addHandle(
      () => [12 / 50, 0],
      () => {},
    ); // 12 px right of the centre
    const near = p.addHandle(
      () => [-10 / 50, 0],
      () => {},
    ); // 10 px left
    expect(p.hit(300, 225)).toBe(near);
    let on = false;
    near.active = () => on;
    expect(p.hit(300, 225)).toBe(far);
    expect(p.hit(300, 260)).toBeNull();
    on = true;
    expect(p.hit(300, 225)).toBe(near);
  });

  test('a graph handle where f has no value waits on the x axis and can be dragged back', () => {
    const c = canvas();
    const p = sized(new Plane2D(c, { draw: () => {}, snap: 0 }), 600, 450);
    let x = -2;
    const lost = p.addHandle(
      () => [1, NaN],
      () => {},
    );
    const onGraph = p.addGraphHandle(
      () => x,
      Math.log,
      (nx) => (x = nx),
    );
    expect(onGraph.get()).toEqual([-2, 0]);
    expect(p.hit(p.X(1), p.Y(0))).toBeNull(); // the point without a value is never taken
    expect(p.hit(p.X(-2), p.Y(0))).toBe(onGraph);
    c.dispatchEvent(pointer('pointerdown', p.X(-2), p.Y(0)));
    c.dispatchEvent(pointer('pointermove', p.X(2), p.Y(3)));
    c.dispatchEvent(pointer('pointerup', p.X(2), p.Y(3)));
    expect(x).toBe(2);
    expect(onGraph.get()).toEqual([2, Math.log(2)]);
    expect(p.handles).toEqual([lost, onGraph]);
  });

  test('a drag snaps to the step and pins the handle to the visible edge', () => {
    const c = canvas();
    const p = sized(new Plane2D(c, { draw: () => {} }), 600, 450);
    let at: [number, number] = [1, 1];
    p.addHandle(
      () => at,
      (x, y) => (at = [x, y]),
    );
    c.dispatchEvent(pointer('pointerdown', 350, 175));
    c.dispatchEvent(pointer('pointermove', 362, 190)); // (1.24, 0.7)
    expect(at).toEqual([1, 0.5]);
    c.dispatchEvent(pointer('pointermove', 2000, -500));
    expect(at).toEqual([6, 4.5]);
    c.dispatchEvent(pointer('pointerup', 2000, -500));
    c.dispatchEvent(pointer('pointermove', 300, 225));
    expect(at).toEqual([6, 4.5]);
  });

  test('a free click reports the unsnapped world point; without a callback the cursor stays default', () => {
    const c = canvas();
    const clicks: number[][] = [];
    sized(new Plane2D(c, { draw: () => {}, onFreeClick: (x, y) => clicks.push([x, y]) }), 600, 450);
    c.dispatchEvent(pointer('pointerdown', 310, 220));
    expect(clicks).toEqual([[0.2, 0.1]]);
    const bare = canvas();
    sized(new Plane2D(bare, { draw: () => {} }), 600, 450);
    bare.dispatchEvent(pointer('pointerdown', 310, 220));
    bare.dispatchEvent(pointer('pointermove', 310, 220));
    expect(bare.style.cursor).toBe('default');
  });
});

test('NumberLine maps with its padding and reports snapped, clamped drags', () => {
  const c = canvas();
  const reports: [number, boolean][] = [];
  const line = sized(
    new NumberLine(c, {
      min: -6,
      max: 6,
      snap: 0.25,
      draw: () => {},
      onDrag: (v, d) => reports.push([v, d]),
    }),
    648,
    100,
  );
  expect([line.u, line.X(0), line.V(24)]).toEqual([50, 324, -6]);
  c.dispatchEvent(pointer('pointerdown', 324 + 60, 50));
  c.dispatchEvent(pointer('pointermove', 5000, 50));
  expect(reports).toEqual([
    [1.25, true],
    [6, false],
  ]);
  expect(sized(new NumberLine(canvas(), { min: 2, max: 2, draw: () => {} }), 100, 50).u).toBe(52);
});

test('Space3D projects orthographically and stops the tilt at ±1.45', () => {
  const s = sized(new Space3D(canvas(), { draw: () => {} }), 540, 400);
  s.yaw = 0;
  s.pitch = 0;
  expect(s.P([1, 0, 0])).toEqual([270 + s.s, 200]);
  expect(s.P([0, 0, 1])).toEqual([270, 200 - s.s]);
  s.turn(0, 100000);
  expect(s.pitch).toBe(1.45);
  s.turn(0, -100000);
  expect(s.pitch).toBe(-1.45);
  s.turn(1000, 0);
  expect(s.yaw).toBeCloseTo(-10, 12);
});

test('Chart: independent scales, an empty y range widens, a zero x range stays finite', () => {
  const ch = sized(new Chart(canvas(), () => {}), 454, 338);
  ch.view(0, 5, 2, 2);
  expect([ch.ymin, ch.ymax]).toEqual([1, 3]);
  expect([ch.X(0), ch.X(5), ch.Y(1), ch.Y(3)]).toEqual([40, 440, 312, 12]);
  expect(ch.wx(240)).toBeCloseTo(2.5, 12);
  ch.xmin = ch.xmax = 4;
  expect(Number.isFinite(ch.X(4)) && Number.isFinite(ch.wx(100))).toBe(true);
});

test('a label beside a point at the edge moves inside the canvas, one elsewhere stays put', () => {
  const texts: DrawnText[] = [];
  const p = new Plane2D(canvas(), { draw: () => {} });
  p.ctx = recordingContext(texts);
  sized(p, 600, 450);
  // 10 characters of 12 px monospace without a measuring context: 72 px wide
  p.textInside([5.5, 0], 'log 2 = 10', 'red', { dx: 12, size: 12 });
  p.textInside([0, 0], 'log 2 = 10', 'red', { dx: 12, size: 12 });
  p.textInside([-5.9, 0], 'log 2 = 10', 'red', { dx: -12, align: 'right', size: 12 });
  expect(texts.map((t) => t.x)).toEqual([600 - 3 - 36, 300 + 12 + 36, 3 + 36]);
});

describe('axis labels', () => {
  const M = '\u2212';
  test.each([
    // the lines ±6 lie on the canvas edges: their numbers would not fit centred, so none is drawn
    [12, 600, [-5, -4, -3, -2, -1, 1, 2, 3, 4, 5]],
    [30, 300, [-12, -8, -4, 4, 8, 12]],
  ])('span %d on %d px: x labels %j, never 0', (span, width, want) => {
    const texts: DrawnText[] = [];
    const p = new Plane2D(canvas(), { span, draw: (v) => v.grid() });
    p.ctx = recordingContext(texts);
    sized(p, width, 450).render();
    const xLabels = texts.filter((t) => Math.abs(t.y - (225 + 4)) < 1e-9).map((t) => t.text);
    expect(xLabels).toEqual(want.map((v) => String(v).replace('-', M)));
    expect(texts.some((t) => t.text === '0')).toBe(false);
  });

  /** The texts a plane's grid draws, with the box each covers and where its line lies. */
  const gridTexts = (view: { span: number; cx: number; cy: number }, w: number, h: number) => {
    const texts: DrawnText[] = [];
    const p = new Plane2D(canvas(), { ...view, draw: (v) => v.grid({ step: 0.5 }) });
    p.ctx = recordingContext(texts);
    sized(p, w, h).render();
    return texts.map((t) => {
      const value = Number(t.text.replace(M, '-').replace(',', '.'));
      // an x number is centred under its line, a y number level with its line
      const line = t.align === 'center' ? p.X(value) : p.Y(value);
      return { ...t, box: textBox(t), onLine: (t.align === 'center' ? t.x : t.y) === line };
    });
  };

  test.each([
    ['x from 1 to 5, axes out of view (a phone)', { span: 4, cx: 3, cy: 2.4 }, 330, 248],
    ['x from −5,2 to 5,2 (desktop)', { span: 10.4, cx: 0, cy: 0.5 }, 668, 500],
    ['axes on the canvas edges', { span: 6, cx: 3, cy: 2 }, 400, 300],
  ])(
    '%s: every number inside the canvas, on its own line, none touching another',
    (_, view, w, h) => {
      const drawn = gridTexts(view, w, h);
      expect(drawn.length).toBeGreaterThan(6);
      for (const { text, box, onLine } of drawn) {
        const inside = box.left >= 3 && box.right <= w - 3 && box.top >= 2 && box.bottom <= h - 2;
        expect([text, inside, onLine]).toEqual([text, true, true]);
      }
      for (const [i, a] of drawn.entries())
        for (const b of drawn.slice(i + 1))
          expect([a.text, b.text, boxesApart(a.box, b.box)]).toEqual([a.text, b.text, true]);
    },
  );

  test('a y number that would sit in the corner on the x numbers is left out', () => {
    const drawn = gridTexts({ span: 4, cx: 3, cy: 2.4 }, 330, 248);
    const bottomRow = drawn.filter((t) => t.box.bottom > 248 - 4).map((t) => t.text);
    expect(bottomRow).toEqual(['1,5', '2', '2,5', '3', '3,5', '4', '4,5']);
  });
  test('a chart with a zero or non-finite x range still draws a bounded set of labels', () => {
    const texts: DrawnText[] = [];
    const ch = new Chart(canvas(), (v) => v.axes());
    ch.ctx = recordingContext(texts);
    sized(ch, 400, 300);
    ch.xmin = ch.xmax = 4;
    ch.render();
    expect(texts.map((t) => t.text)).toContain('4');
    ch.xmax = Infinity;
    texts.length = 0;
    ch.render();
    expect(texts.length).toBeLessThan(20);
  });
});

test('Chart.scrub reports the x under a pressed pointer, clamped, and nothing once released', () => {
  const c = canvas();
  const ch = sized(new Chart(c, () => {}), 454, 338);
  ch.view(-0.2, 6, 0, 1);
  const seen: [number, boolean][] = [];
  ch.scrub((x, down) => seen.push([Math.round(x * 100) / 100, down]), { min: 0, max: 6 });
  c.dispatchEvent(pointer('pointermove', 240, 10));
  c.dispatchEvent(pointer('pointerdown', 40, 10));
  c.dispatchEvent(pointer('pointermove', ch.X(2.5), 10));
  c.dispatchEvent(pointer('pointermove', 9999, 10));
  c.dispatchEvent(pointer('pointerup', 9999, 10));
  c.dispatchEvent(pointer('pointermove', 100, 10));
  expect(seen).toEqual([
    [0, true],
    [2.5, false],
    [6, false],
  ]);
  expect(c.style.cursor).toBe('ew-resize');
});

test('Space3D turns while dragged: yaw without limit, grabbing cursor until release', () => {
  const c = canvas();
  const s = sized(new Space3D(c, { draw: () => {} }), 400, 300);
  c.dispatchEvent(pointer('pointerdown', 100, 100));
  expect(c.style.cursor).toBe('grabbing');
  c.dispatchEvent(pointer('pointermove', 150, 90));
  expect([s.yaw, s.pitch]).toEqual([-0.75 - 0.5, 0.42 - 0.1]);
  c.dispatchEvent(pointer('pointerup', 150, 90));
  c.dispatchEvent(pointer('pointermove', 300, 90));
  expect([s.yaw, c.style.cursor]).toEqual([-1.25, 'grab']);
});

test.each([
  // canvas width, x labels of a chart from −0,2 to 2,2 (grid lines every 0,2 on both)
  [
    700,
    ['\u22120,2', '0', '0,2', '0,4', '0,6', '0,8', '1', '1,2', '1,4', '1,6', '1,8', '2', '2,2'],
  ],
  [358, ['0', '0,4', '0,8', '1,2', '1,6', '2']],
])('a chart %d px wide labels x at %j: the labels never touch', (width, want) => {
  const texts: DrawnText[] = [];
  const ch = new Chart(canvas(), (v) => (v.view(-0.2, 2.2, 0, 1), v.axes()));
  ch.ctx = recordingContext(texts);
  sized(ch, width, 300).render();
  const bottom = 300 - ch.pad.b + 5;
  expect(texts.filter((t) => t.y === bottom).map((t) => t.text)).toEqual(want);
});
