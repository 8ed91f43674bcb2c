// Label places for arrows whose default label spot (centred just beyond the tip) is taken:
// beside the middle of the shaft, or wholly beyond the tip for labels wider than a handle ring.
import type { Pt } from './point';
import type { Plane2D } from './plane2d';

/**
 * The pixel point `gap` px beside the middle of the segment a → b, on the side away from the
 * pixel point `away` (where another drawing lies, such as a dashed helper line).
 */
export function besideAnchor(a: Pt, b: Pt, away: Pt, gap = 14): Pt {
  const m: Pt = [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
  const len = Math.hypot(b[0] - a[0], b[1] - a[1]);
  if (len < 1) {
    // an arrow shrunk to a dot has no sides: the label steps straight away from `away`
    const off = Math.hypot(m[0] - away[0], m[1] - away[1]);
    const u: Pt =
      off < 1 ? [Math.SQRT1_2, -Math.SQRT1_2] : [(m[0] - away[0]) / off, (m[1] - away[1]) / off];
    return [m[0] + gap * u[0], m[1] + gap * u[1]];
  }
  const n: Pt = [-(b[1] - a[1]) / len, (b[0] - a[0]) / len];
  const side = (away[0] - m[0]) * n[0] + (away[1] - m[1]) * n[1] > 0 ? -1 : 1;
  return [m[0] + side * gap * n[0], m[1] + side * gap * n[1]];
}

/**
 * Anchor and alignment that put a label `gap` px beyond the tip of an arrow from a to the tip
 * (pixel points), growing away from the tip, so a wide label never covers the tip's handle.
 */
export function beyondTip(
  a: Pt,
  tip: Pt,
  gap = 13,
): { at: Pt; align: CanvasTextAlign; base: CanvasTextBaseline } {
  const len = Math.hypot(tip[0] - a[0], tip[1] - a[1]) || 1;
  const d: Pt = [(tip[0] - a[0]) / len, (tip[1] - a[1]) / len];
  const align = d[0] > 0.3 ? 'left' : d[0] < -0.3 ? 'right' : 'center';
  const base = d[1] < -0.3 ? 'bottom' : d[1] > 0.3 ? 'top' : 'middle';
  return { at: [tip[0] + gap * d[0], tip[1] + gap * d[1]], align, base };
}

type PlaneLike = Pick<Plane2D, 'X' | 'Y' | 'textPx' | 'subscriptTextPx'>;
const toPx = (view: PlaneLike, q: Pt): Pt => [view.X(q[0]), view.Y(q[1])];

/**
 * Draws `text` beside the middle of the arrow from → to (world points), away from `away`;
 * with `subscript` the text carries it as a real subscript (a_b).
 */
export function labelBeside(
  view: PlaneLike,
  from: Pt,
  to: Pt,
  away: Pt,
  text: string,
  color: string,
  subscript?: string,
): void {
  const [x, y] = besideAnchor(toPx(view, from), toPx(view, to), toPx(view, away));
  const options = { align: 'center', base: 'middle' } as const;
  if (subscript) view.subscriptTextPx(x, y, text, subscript, color, options);
  else view.textPx(x, y, text, color, options);
}

/** Draws `text` wholly beyond the tip of the arrow from → tip (world points). */
export function labelBeyondTip(
  view: PlaneLike,
  from: Pt,
  tip: Pt,
  text: string,
  color: string,
): void {
  const { at, align, base } = beyondTip(toPx(view, from), toPx(view, tip));
  view.textPx(at[0], at[1], text, color, { align, base });
}
