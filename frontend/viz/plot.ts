// Plot helpers on the views: sampled curves, filled areas, parametric curves, heat maps with
// contour lines, vector fields and 3D wireframes. Sampling densities follow pixels, so the work
// grows with the canvas, not with the function. Non-finite values are gaps, never errors.
import { beginStroke, endStroke, type Dash } from './canvas-view';
import {
  drawCells,
  keptPicture,
  pictureKey,
  storeCells,
  type CellPicture,
  type PictureCache,
} from './cell-picture';
import { colorChannels } from './color-channels';
import { layerKey, sameLayer, showLayer, type KeptLayer } from './kept-layer';
import { clamp } from './format';
import type { Plane2D } from './plane2d';
import type { Space3D } from './space3d';
import { multiplesIn, niceStep } from './ticks';

type Fn = (x: number) => number;

/** Curve sample spacing in pixels. */
const CURVE_STEP_PX = 1.5;
/** Filled-area sample spacing in pixels. */
const FILL_STEP_PX = 2;
/** A jump of more than this share of the height between two samples is a pole: the pen lifts. */
const POLE_JUMP = 0.9;
const PARAMETRIC_SEGMENTS = 600;

export interface CurveOptions {
  w?: number;
  from?: number;
  to?: number;
  dash?: Dash;
}

export function plotCurve(plane: Plane2D, f: Fn, color: string, options: CurveOptions = {}): void {
  const { w = 2.5, from = -Infinity, to = Infinity, dash = null } = options;
  const a = Math.max(plane.xmin, from);
  const b = Math.min(plane.xmax, to);
  const step = CURVE_STEP_PX / plane.s;
  if (!(b >= a) || !(step > 0) || !Number.isFinite(b - a)) return;
  const { ctx, h } = plane;
  beginStroke(ctx, color, w, dash);
  let prev: number | null = null;
  const samples = Math.floor((b - a) / step + 0.5);
  for (let k = 0; k <= samples; k++) {
    const x = Math.min(a + k * step, b);
    const y = f(x);
    if (!Number.isFinite(y)) {
      prev = null;
      continue;
    }
    const py = clamp(plane.Y(y), -h, 2 * h);
    if (prev !== null && Math.abs(py - prev) <= POLE_JUMP * h) ctx.lineTo(plane.X(x), py);
    else ctx.moveTo(plane.X(x), py);
    prev = py;
  }
  endStroke(ctx);
}

const zero: Fn = () => 0;

/** Fills the area between f and g (default the x axis) over [a, b]. */
export function fillBetween(
  plane: Plane2D,
  f: Fn,
  a: number,
  b: number,
  fill: string,
  g: Fn = zero,
): void {
  if (!(b > a)) return;
  // outside the view nothing shows, so only the visible part is sampled
  const lo = Math.max(a, plane.xmin);
  const hi = Math.min(b, plane.xmax);
  if (!(hi > lo)) return;
  const n = Math.max(2, Math.ceil(((hi - lo) * plane.s) / FILL_STEP_PX));
  const yLo = plane.ymin - 10;
  const yHi = plane.ymax + 10;
  const upper: [number, number][] = [];
  const lower: [number, number][] = [];
  for (let i = 0; i <= n; i++) {
    const x = lo + ((hi - lo) * i) / n;
    const fy = f(x);
    const gy = g(x);
    if (!Number.isFinite(fy) || !Number.isFinite(gy)) continue;
    upper.push([plane.X(x), plane.Y(clamp(fy, yLo, yHi))]);
    lower.push([plane.X(x), plane.Y(clamp(gy, yLo, yHi))]);
  }
  if (upper.length < 2) return;
  plane.polyPx([...upper, ...lower.reverse()], fill, null);
}

export function plotParametric(
  plane: Plane2D,
  x: Fn,
  y: Fn,
  t0: number,
  t1: number,
  color: string,
  width = 2.5,
): void {
  const { ctx } = plane;
  beginStroke(ctx, color, width);
  let pen = false;
  for (let i = 0; i <= PARAMETRIC_SEGMENTS; i++) {
    const t = t0 + ((t1 - t0) * i) / PARAMETRIC_SEGMENTS;
    const px = x(t);
    const py = y(t);
    if (!Number.isFinite(px) || !Number.isFinite(py)) {
      pen = false;
      continue;
    }
    if (pen) ctx.lineTo(plane.X(px), plane.Y(py));
    else ctx.moveTo(plane.X(px), plane.Y(py));
    pen = true;
  }
  endStroke(ctx);
}

export interface HeatmapOptions {
  cell?: number;
  levels?: number;
}

const heatmaps: PictureCache = new WeakMap();
const zeroSets: PictureCache = new WeakMap();
const meshes = new WeakMap<Space3D, KeptLayer>();

/**
 * A one-pixel line on every edge between two horizontally or vertically adjacent finite cells
 * that lie in different bands floor(value/step), as rectangles of one path.
 */
function traceContours(
  sink: { rect(x: number, y: number, w: number, h: number): void },
  { values, step, image: { width: cols, height: rows } }: CellPicture,
  cell: number,
): void {
  const band = (v: number) => Math.floor(v / step);
  for (let j = 0; j < rows; j++) {
    for (let i = 0; i < cols; i++) {
      const v = values[j * cols + i];
      if (!Number.isFinite(v)) continue;
      const b = band(v);
      if (i + 1 < cols) {
        const r = values[j * cols + i + 1];
        if (Number.isFinite(r) && band(r) !== b) sink.rect((i + 1) * cell - 0.5, j * cell, 1, cell);
      }
      if (j + 1 < rows) {
        const d = values[(j + 1) * cols + i];
        if (Number.isFinite(d) && band(d) !== b) sink.rect(i * cell, (j + 1) * cell - 0.5, cell, 1);
      }
    }
  }
}

/** Fills the picture's cells from f at their centres, in red (≥ 0) and ink (< 0) by strength. */
function paintHeatmap(
  plane: Plane2D,
  picture: CellPicture,
  f: (x: number, y: number) => number,
  cell: number,
  levels: number,
): void {
  const { values, image } = picture;
  const { width: cols, height: rows } = image;
  let min = Infinity;
  let max = -Infinity;
  for (let j = 0; j < rows; j++) {
    const y = plane.wy((j + 0.5) * cell);
    for (let i = 0; i < cols; i++) {
      const v = f(plane.wx((i + 0.5) * cell), y);
      values[j * cols + i] = v;
      if (Number.isFinite(v)) {
        if (v < min) min = v;
        if (v > max) max = v;
      }
    }
  }
  if (min > max) return; // no finite value: step 0, nothing to draw
  const m = Math.max(Math.abs(min), Math.abs(max)) || 1;
  picture.step = niceStep((max - min || 1) / levels);
  const pos = colorChannels(plane.C.red);
  const neg = colorChannels(plane.C.ink);
  const px = image.data;
  for (let k = 0; k < values.length; k++) {
    const v = values[k];
    const o = 4 * k;
    if (!Number.isFinite(v)) {
      px[o + 3] = 0;
      continue;
    }
    const c = v >= 0 ? pos : neg;
    const opacity = Math.min(0.55, (Math.abs(v) / m) * 0.6 + 0.04);
    px[o] = c[0];
    px[o + 1] = c[1];
    px[o + 2] = c[2];
    px[o + 3] = Math.round(c[3] * opacity);
  }
  storeCells(picture);
}

/**
 * A sign-coloured picture of f(x, y) (red ≥ 0, ink < 0, stronger with |f|) with contour lines
 * between bands of a nice step. Returns that step, or 0 when no value is finite.
 * The cells go into one small image drawn scaled up, far cheaper than a rectangle per cell, and
 * the finished picture is kept while f, the view and the colours stay the same.
 */
export function heatmapWithContours(
  plane: Plane2D,
  f: (x: number, y: number) => number,
  options: HeatmapOptions = {},
): number {
  const { levels = 10 } = options;
  const cell = Math.max(1, options.cell ?? 4); // a cell below one pixel would only cost time
  const cols = Math.ceil(plane.w / cell);
  const rows = Math.ceil(plane.h / cell);
  if (cols <= 0 || rows <= 0) return 0;
  const { C } = plane;
  const key = pictureKey(plane, cell, levels, C.red, C.ink, C.fg);
  const { picture, fresh } = keptPicture(heatmaps, plane, cols, rows, key, [f], cols * rows);
  if (fresh) paintHeatmap(plane, picture, f, cell, levels);
  if (picture.step === 0) return 0;
  showLayer(plane, picture, (ctx) => {
    drawCells(ctx, picture, cell);
    ctx.save();
    ctx.globalAlpha = 0.7;
    ctx.fillStyle = C.fg;
    ctx.beginPath();
    traceContours(ctx, picture, cell);
    ctx.fill();
    ctx.restore();
  });
  return picture.step;
}

/** Arrows of F on a grid, scaled by the square root of their length so short ones stay visible. */
export function vectorField(
  plane: Plane2D,
  F: (x: number, y: number) => readonly [number, number] | readonly number[],
  color: string,
  options: { cells?: number } = {},
): void {
  const { cells = 14 } = options;
  const spacing = plane.span / cells;
  const arrows: { x: number; y: number; u: number; v: number; len: number }[] = [];
  let longest = 0;
  for (const x of multiplesIn(plane.xmin, plane.xmax, spacing)) {
    for (const y of multiplesIn(plane.ymin, plane.ymax, spacing)) {
      const [u, v] = F(x, y);
      if (!Number.isFinite(u) || !Number.isFinite(v)) continue;
      const len = Math.hypot(u, v);
      arrows.push({ x, y, u, v, len });
      longest = Math.max(longest, len);
    }
  }
  if (!(longest > 0)) return;
  const ends = arrows.flatMap(({ x, y, u, v, len }) => {
    if (len < 1e-12) return [];
    const half = (0.85 * spacing * Math.sqrt(len / longest)) / 2;
    const dx = (u / len) * half;
    const dy = (v / len) * half;
    return [[plane.X(x - dx), plane.Y(y - dy), plane.X(x + dx), plane.Y(y + dy)] as const];
  });
  plane.arrowsPx(ends, color, { w: 1.3, head: 6 });
}

export interface SurfaceMeshOptions {
  R?: number;
  n?: number;
  color?: string;
  zMax?: number;
  w?: number;
}

/** The wireframe of z = f(x, y) over [−R, R]²: lines of constant x, then of constant y. */
export function surfaceMesh(
  space: Space3D,
  f: (x: number, y: number) => number,
  options: SurfaceMeshOptions = {},
): void {
  const { R = 3, n = 24, color = '', zMax = 4, w = 1 } = options;
  const stroke = color || space.C.ink;
  // the wireframe is kept while the view is not turned (a slider moved beside the surface)
  const key = layerKey(space, space.yaw, space.pitch, space.s, R, n, stroke, zMax, w);
  let layer = meshes.get(space);
  if (!layer || !sameLayer(layer, key, [f])) {
    layer = { key, fns: [f], painted: false, shown: null };
    meshes.set(space, layer);
  }
  showLayer(space, layer, (ctx) => {
    beginStroke(ctx, stroke, w);
    ctx.globalAlpha = 0.7;
    const samples = 3 * n;
    for (const family of [0, 1]) {
      for (let i = 0; i <= n; i++) {
        const fixed = -R + (2 * R * i) / n;
        let pen = false;
        for (let k = 0; k <= samples; k++) {
          const along = -R + (2 * R * k) / samples;
          const [x, y] = family === 0 ? [fixed, along] : [along, fixed];
          const z = f(x, y);
          if (!Number.isFinite(z)) {
            pen = false;
            continue;
          }
          const [px, py] = space.P([x, y, clamp(z, -zMax, zMax)]);
          if (pen) ctx.lineTo(px, py);
          else ctx.moveTo(px, py);
          pen = true;
        }
        // one stroke per line: a single path of all lines rasterises nearly twice as slowly
        ctx.stroke();
        ctx.beginPath();
      }
    }
    endStroke(ctx);
  });
}

/**
 * The zero sets of functions of (x, y) as filled cells: the canvas is sampled on a lattice of
 * points `cell` pixels apart (its right and bottom edges included), and every cell whose corner
 * value changes sign (or is 0) towards its right or lower neighbour is filled in the curve's
 * colour; a later curve lies over an earlier one. All cells go into one small image, kept
 * while the functions and the view stay the same.
 */
export function zeroLines(
  plane: Plane2D,
  curves: readonly { f: (x: number, y: number) => number; color: string }[],
  options: { cell?: number } = {},
): void {
  const cell = Math.max(1, options.cell ?? 3);
  const xs = latticeOf(plane.w, cell).map((px) => plane.wx(px));
  const ys = latticeOf(plane.h, cell).map((py) => plane.wy(py));
  const cols = xs.length - 1;
  const rows = ys.length - 1;
  if (cols <= 0 || rows <= 0) return;
  const key = pictureKey(plane, cell, ...curves.map((c) => c.color));
  const fns = curves.map((c) => c.f);
  const { picture, fresh } = keptPicture(
    zeroSets,
    plane,
    cols,
    rows,
    key,
    fns,
    xs.length * ys.length,
  );
  if (fresh) {
    const { values } = picture;
    const px = picture.image.data;
    px.fill(0);
    for (const { f, color } of curves) {
      const c = colorChannels(color);
      for (let j = 0; j < ys.length; j++)
        for (let i = 0; i < xs.length; i++) values[j * xs.length + i] = f(xs[i], ys[j]);
      for (let j = 0; j < rows; j++) {
        for (let i = 0; i < cols; i++) {
          const k = j * xs.length + i;
          const v = values[k];
          if (!(v * values[k + 1] <= 0 || v * values[k + xs.length] <= 0)) continue;
          const o = 4 * (j * cols + i);
          px[o] = c[0];
          px[o + 1] = c[1];
          px[o + 2] = c[2];
          px[o + 3] = c[3];
        }
      }
    }
    storeCells(picture);
  }
  showLayer(plane, picture, (ctx) => drawCells(ctx, picture, cell));
}

/** Pixel positions 0, cell, 2·cell, … and the far edge itself. */
function latticeOf(size: number, cell: number): number[] {
  const out: number[] = [];
  for (let p = 0; p < size; p += cell) out.push(p);
  out.push(size);
  return out;
}
