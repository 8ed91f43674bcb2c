import { afterEach, expect, test, vi } from 'vitest';
import { Plane2D } from './plane2d';
import { heatmapWithContours, surfaceMesh, vectorField, zeroLines } from './plot';
import { Space3D } from './space3d';
import { recordingContext } from './test-views';

/** A 120 × 80 plane of span 12 drawn on the stand-in context, its colours set as a theme would. */
function plane(): Plane2D {
  const p = new Plane2D(document.createElement('canvas'), { draw: () => {} });
  p.ctx = recordingContext();
  p.w = 120;
  p.h = 80;
  p.layout();
  p.C = { ...p.C, red: '#c00', ink: '#00c', fg: '#111' };
  return p;
}

/** f(x, y) = x, counting its calls. */
function counted() {
  const calls = { n: 0 };
  return { calls, f: (x: number) => (calls.n++, x) };
}

test('a heat map keeps its picture while f and the view stay, and evaluates anew after a change', () => {
  const p = plane();
  const { calls, f } = counted();
  // 30 × 20 cells of 4 px; the values run from −5,8 to 5,8: step niceStep(11,6/10) = 1
  expect(heatmapWithContours(p, f)).toBe(1);
  expect(calls.n).toBe(600);
  // a drag of a handle redraws with the same f and view: nothing is evaluated
  expect(heatmapWithContours(p, f)).toBe(1);
  expect(calls.n).toBe(600);
  p.setView({ cx: 1 });
  heatmapWithContours(p, f);
  p.C = { ...p.C, red: '#f44' };
  heatmapWithContours(p, f);
  expect(heatmapWithContours(p, f, { levels: 4 })).toBe(2);
  expect(calls.n).toBe(2400);
  // another function of the same view is a new picture too
  expect(heatmapWithContours(p, () => NaN)).toBe(0);
});

test('zero lines are kept per functions, view and colours', () => {
  const p = plane();
  const { calls, f } = counted();
  const g = (_x: number, y: number) => y;
  const draw = () =>
    zeroLines(p, [
      { f, color: p.C.ink },
      { f: g, color: p.C.red },
    ]);
  draw();
  // a lattice every 3 px with the far edges: 41 × 28 points
  expect(calls.n).toBe(41 * 28);
  draw();
  expect(calls.n).toBe(41 * 28);
  p.C = { ...p.C, ink: '#333' };
  draw();
  expect(calls.n).toBe(2 * 41 * 28);
});

afterEach(() => void vi.restoreAllMocks());

test('a surface keeps its wireframe while the view is not turned', () => {
  // the kept copy is a canvas of its own, which needs a context to draw on
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(
    () => recordingContext() as unknown as RenderingContext,
  );
  const space = new Space3D(document.createElement('canvas'), { draw: () => {} });
  space.ctx = recordingContext();
  space.w = space.h = 300;
  space.layout();
  const { calls, f } = counted();
  const draw = () => surfaceMesh(space, f, { R: 2, n: 20 });
  draw();
  // two families of 21 lines of 61 samples
  expect(calls.n).toBe(2 * 21 * 61);
  draw();
  draw();
  expect(calls.n).toBe(2 * 2 * 21 * 61); // drawn once more into the kept copy, then copied
  draw();
  expect(calls.n).toBe(2 * 2 * 21 * 61);
  space.turn(10, 0);
  draw();
  expect(calls.n).toBe(3 * 2 * 21 * 61);
  space.destroy();
});

/** A stand-in context that logs the path operations and counts strokes and fills. */
function pathLog() {
  const ops: string[] = [];
  const calls = { stroke: 0, fill: 0 };
  const ctx = new Proxy({} as Record<string | symbol, unknown>, {
    get: (target, key) => {
      if (key === 'stroke' || key === 'fill') return () => void calls[key]++;
      if (['moveTo', 'lineTo', 'arc', 'closePath'].includes(String(key)))
        return (...args: number[]) =>
          void ops.push(`${String(key)} ${args.map((a) => a.toFixed(6)).join(' ')}`);
      return key in target ? target[key] : () => {};
    },
    set: (target, key, value) => ((target[key] = value), true),
  }) as unknown as CanvasRenderingContext2D;
  return { ops, calls, ctx };
}

test('a vector field draws its arrows as arrowPx would, in one stroke and one fill', () => {
  const p = plane();
  const field = (x: number, y: number) => [y, x - 0.1 * y] as const;
  const batch = pathLog();
  p.ctx = batch.ctx;
  vectorField(p, field, '#111', { cells: 6 });
  expect(batch.calls).toEqual({ stroke: 1, fill: 1 });
  // the same picture arrow by arrow: each shaft stroked, each head filled on its own
  const single = pathLog();
  p.ctx = single.ctx;
  const arrowPx = p.arrowPx.bind(p);
  const ends: number[][] = [];
  p.arrowPx = (...args) => void ends.push(args.slice(0, 4) as number[]);
  p.arrowsPx = (list) => list.forEach((a) => ends.push([...a]));
  vectorField(p, field, '#111', { cells: 6 });
  for (const [x1, y1, x2, y2] of ends) arrowPx(x1, y1, x2, y2, '#111', { w: 1.3, head: 6 });
  expect(ends.length).toBeGreaterThan(20);
  expect(single.calls.stroke).toBe(ends.length);
  expect([...batch.ops].sort()).toEqual([...single.ops].sort());
});
