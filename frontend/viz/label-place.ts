// Where a label goes: an arrow's label past the tip, clear of the handle rings, inside the
// canvas, and off the labels and arrow shafts drawn before it in the same frame (λu and u share
// a tip at λ = 1; the arrow λx runs on through the tip of x); any text kept inside the canvas.

/** A label's box: centre and half extents, in pixels. */
export interface LabelBox {
  x: number;
  y: number;
  halfW: number;
  halfH: number;
}

/** An arrow's shaft, from its tail to its tip, in pixels. */
export type Segment = readonly [number, number, number, number];

/** A disc a label must not cover (a drag handle's ring), in pixels. */
export interface Ring {
  x: number;
  y: number;
  r: number;
}

/**
 * What a label must miss: the boxes of earlier labels, the shafts of the frame's arrows and
 * the rings of the drag handles.
 */
export interface Obstacles {
  boxes: readonly LabelBox[];
  shafts: readonly Segment[];
  rings?: readonly Ring[];
}

/** Turns away from the arrow's own direction, tried in order while the spot ahead is taken. */
const TURNS = [0, 50, -50, 100, -100, 140, -140, 180].map((deg) => (deg * Math.PI) / 180);

/** Multiples of the gap tried one after the other, each with every turn. */
const DISTANCES = [1, 2, 3];

/** Room between two labels, so that neighbours ("b" beside "1·a₂") never read as one. */
const LABEL_SPACING_PX = 4;

/** Whether two boxes come closer than `spacing` px. */
export const boxesOverlap = (a: LabelBox, b: LabelBox, spacing = LABEL_SPACING_PX) =>
  Math.abs(a.x - b.x) < a.halfW + b.halfW + spacing &&
  Math.abs(a.y - b.y) < a.halfH + b.halfH + spacing;

/** Room between a label and a handle ring it steps around. */
const RING_SPACING_PX = 2;

const coversRing = (box: LabelBox, ring: Ring) => {
  const nx = Math.max(Math.abs(ring.x - box.x) - box.halfW, 0);
  const ny = Math.max(Math.abs(ring.y - box.y) - box.halfH, 0);
  return Math.hypot(nx, ny) < ring.r + RING_SPACING_PX;
};

/**
 * The part of the segment inside the box as the parameters [t0, t1] of its points
 * (0 at its start, 1 at its end), or null when it misses the box (Liang–Barsky clipping).
 */
export function clipSegment([x1, y1, x2, y2]: Segment, box: LabelBox): [number, number] | null {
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
      if (q < 0) return null;
      continue;
    }
    const t = q / p;
    if (p < 0) t0 = Math.max(t0, t);
    else t1 = Math.min(t1, t);
    if (t0 > t1) return null;
  }
  return [t0, t1];
}

/** Whether the segment passes through the box. */
export function segmentHitsBox(segment: Segment, box: LabelBox): boolean {
  return clipSegment(segment, box) !== null;
}

/** A centre coordinate that keeps a box of half extent `half` within 0 … size, `edge` px in. */
export function keepInside(v: number, half: number, size: number, edge: number): number {
  return Math.min(Math.max(v, half + edge), Math.max(half + edge, size - half - edge));
}

/**
 * The box of a label of half extents halfW × halfH placed `gap` px beyond the point (x, y) in
 * the unit direction (ux, uy), measured from the box's nearest side; the first of a few turned
 * directions whose box misses every obstacle (then the same a little further out, for a point
 * in a crowded corner), or the straight one when none does.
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
  const at = (turn: number, further = 1): LabelBox => {
    const c = Math.cos(turn);
    const s = Math.sin(turn);
    const dx = ux * c - uy * s;
    const dy = ux * s + uy * c;
    // the box's reach back towards the point, so a diagonal label keeps the same gap
    const reach = further * gap + Math.abs(dx) * halfW + Math.abs(dy) * halfH;
    return {
      x: keepInside(x + reach * dx, halfW, canvas.w, canvas.edge),
      y: keepInside(y + reach * dy, halfH, canvas.h, canvas.edge),
      halfW,
      halfH,
    };
  };
  for (const further of DISTANCES)
    for (const turn of TURNS) {
      const box = at(turn, further);
      const free =
        !obstacles.boxes.some((t) => boxesOverlap(box, t)) &&
        !obstacles.shafts.some((seg) => segmentHitsBox(seg, box)) &&
        !(obstacles.rings ?? []).some((ring) => coversRing(box, ring));
      if (free) return box;
    }
  return at(0);
}

/** How far a text reaches from its anchor to each side, in pixels. */
export interface TextReach {
  left: number;
  right: number;
  up: number;
  down: number;
}

/** Share of the font size above and below the alphabetic baseline (caps and descenders). */
const ASCENT = 0.8;
const DESCENT = 0.25;

/** The reach of a text of the given width and font size from the point it is drawn at. */
export function textReach(
  width: number,
  size: number,
  align: CanvasTextAlign,
  base: CanvasTextBaseline,
): TextReach {
  const left = align === 'center' ? width / 2 : align === 'right' || align === 'end' ? width : 0;
  const up =
    base === 'top' || base === 'hanging'
      ? 0
      : base === 'middle'
        ? size / 2
        : base === 'bottom' || base === 'ideographic'
          ? size
          : ASCENT * size;
  const down = base === 'alphabetic' ? DESCENT * size : size - up;
  return { left, right: width - left, up, down };
}

/**
 * The anchor (x, y) moved as little as needed for the text to lie inside a canvas of w × h
 * with `edge` px to spare; a text wider (taller) than the canvas starts at its left (top) edge.
 */
export function anchorInside(
  x: number,
  y: number,
  reach: TextReach,
  canvas: { w: number; h: number; edge: number },
): [number, number] {
  const { w, h, edge } = canvas;
  const along = (v: number, before: number, after: number, size: number) =>
    Math.max(Math.min(v, size - edge - after), edge + before);
  return [along(x, reach.left, reach.right, w), along(y, reach.up, reach.down, h)];
}
