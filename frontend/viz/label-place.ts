// Where an arrow label goes: past the tip, clear of the handle ring a tip may carry, inside the
// canvas, and off the labels drawn before it in the same frame (λu and u share a tip at λ = 1).

/** A label's box: centre and half extents, in pixels. */
export interface LabelBox {
  x: number;
  y: number;
  halfW: number;
  halfH: number;
}

/** Turns away from the arrow's own direction, tried in order while the spot ahead is taken. */
const TURNS = [0, 50, -50, 100, -100, 180].map((deg) => (deg * Math.PI) / 180);

const overlaps = (a: LabelBox, b: LabelBox) =>
  Math.abs(a.x - b.x) < a.halfW + b.halfW && Math.abs(a.y - b.y) < a.halfH + b.halfH;

/** A centre coordinate that keeps a box of half extent `half` within 0 … size, `edge` px in. */
export function keepInside(v: number, half: number, size: number, edge: number): number {
  return Math.min(Math.max(v, half + edge), Math.max(half + edge, size - half - edge));
}

/**
 * The box of a label of half extents halfW × halfH placed `gap` px beyond the point (x, y) in
 * the unit direction (ux, uy), measured from the box's nearest side; the first of a few turned
 * directions whose box misses every box in `taken`, or the straight one when all are taken.
 * The box is moved inside a canvas of w × h with `edge` px to spare.
 */
export function placeLabel(
  x: number,
  y: number,
  ux: number,
  uy: number,
  size: { halfW: number; halfH: number; gap: number },
  canvas: { w: number; h: number; edge: number },
  taken: readonly LabelBox[],
): LabelBox {
  const { halfW, halfH, gap } = size;
  const at = (turn: number): LabelBox => {
    const c = Math.cos(turn);
    const s = Math.sin(turn);
    const dx = ux * c - uy * s;
    const dy = ux * s + uy * c;
    // the box's reach back towards the point, so a diagonal label keeps the same gap
    const reach = gap + Math.abs(dx) * halfW + Math.abs(dy) * halfH;
    return {
      x: keepInside(x + reach * dx, halfW, canvas.w, canvas.edge),
      y: keepInside(y + reach * dy, halfH, canvas.h, canvas.edge),
      halfW,
      halfH,
    };
  };
  for (const turn of TURNS) {
    const box = at(turn);
    if (!taken.some((t) => overlaps(box, t))) return box;
  }
  return at(0);
}
