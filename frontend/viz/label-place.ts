// Where an arrow label goes: past the tip, clear of the handle ring a tip may carry, inside the
// canvas, and off the labels and arrow shafts drawn before it in the same frame (λu and u share
// a tip at λ = 1; the arrow λx runs on through the tip of x).

/** A label's box: centre and half extents, in pixels. */
export interface LabelBox {
  x: number;
  y: number;
  halfW: number;
  halfH: number;
}

/** An arrow's shaft, from its tail to its tip, in pixels. */
export type Segment = readonly [number, number, number, number];

/** What a label must miss: the boxes of earlier labels and the shafts of the frame's arrows. */
export interface Obstacles {
  boxes: readonly LabelBox[];
  shafts: readonly Segment[];
}

/** Turns away from the arrow's own direction, tried in order while the spot ahead is taken. */
const TURNS = [0, 50, -50, 100, -100, 180].map((deg) => (deg * Math.PI) / 180);

/** Room between two labels, so that neighbours ("b" beside "1·a₂") never read as one. */
const LABEL_SPACING_PX = 4;

const overlaps = (a: LabelBox, b: LabelBox) =>
  Math.abs(a.x - b.x) < a.halfW + b.halfW + LABEL_SPACING_PX &&
  Math.abs(a.y - b.y) < a.halfH + b.halfH + LABEL_SPACING_PX;

/** Whether the segment passes through the box (clipped against it, Liang–Barsky). */
export function segmentHitsBox([x1, y1, x2, y2]: Segment, box: LabelBox): boolean {
  const dx = x2 - x1;
  const dy = y2 - y1;
  let t0 = 0;
  let t1 = 1;
  const sides: [number, number][] = [
    [-dx, x1 - (box.x - box.halfW)],
    [dx, box.x + box.halfW - x1],
    [-dy, y1 - (box.y - box.halfH)],
    [dy, box.y + box.halfH - y1],
  ];
  for (const [p, q] of sides) {
    if (p === 0) {
      if (q < 0) return false;
      continue;
    }
    const t = q / p;
    if (p < 0) t0 = Math.max(t0, t);
    else t1 = Math.min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

/** A centre coordinate that keeps a box of half extent `half` within 0 … size, `edge` px in. */
export function keepInside(v: number, half: number, size: number, edge: number): number {
  return Math.min(Math.max(v, half + edge), Math.max(half + edge, size - half - edge));
}

/**
 * The box of a label of half extents halfW × halfH placed `gap` px beyond the point (x, y) in
 * the unit direction (ux, uy), measured from the box's nearest side; the first of a few turned
 * directions whose box misses every obstacle, or the straight one when none does.
 * The box is moved inside a canvas of w × h with `edge` px to spare.
 */
export function placeLabel(
  x: number,
  y: number,
  ux: number,
  uy: number,
  size: { halfW: number; halfH: number; gap: number },
  canvas: { w: number; h: number; edge: number },
  obstacles: Obstacles,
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
    const free =
      !obstacles.boxes.some((t) => overlaps(box, t)) &&
      !obstacles.shafts.some((seg) => segmentHitsBox(seg, box));
    if (free) return box;
  }
  return at(0);
}
