// Labels of a point and of its mirror image at the diagonal y = x (a function and its inverse):
// the one of the two that lies above the diagonal is labelled above its point, the other below
// its point, so the two labels never lie on each other, however close the point comes to the
// diagonal. Both extend to the right, away from the y axis's numbers.

/** A label's offset from its point in pixels (alphabetic baseline), and the side it extends to. */
export interface LabelPlace {
  dx: number;
  dy: number;
  align: 'left' | 'right';
}

const ABOVE: LabelPlace = { dx: 12, dy: -10, align: 'left' };
const BELOW: LabelPlace = { dx: 12, dy: 16, align: 'left' };

/** Where the labels of the point (x, y) and of its mirror image (y, x) go. */
export function mirrorLabelPlaces(x: number, y: number): { point: LabelPlace; mirror: LabelPlace } {
  return y > x ? { point: ABOVE, mirror: BELOW } : { point: BELOW, mirror: ABOVE };
}
