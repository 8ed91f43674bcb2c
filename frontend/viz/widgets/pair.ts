// The first two entries of a vector as a fixed pair, the point type the plane's drawing calls take.
import type { Vec, Vec2 } from '$lib/viz';

export function pair(v: Vec): Vec2 {
  return [v[0], v[1]];
}
