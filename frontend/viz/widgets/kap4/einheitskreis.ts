// The angle on the unit circle: its name as a multiple of π where it is one, the angle from a
// dragged point, the jump buttons' angles, and the readout of sine, cosine and tangent.
import { MINUS, clamp, formatNumber as f } from '$lib/viz';

export const TAU = 2 * Math.PI;
/** The slider's start value: near π/6, but not within the naming tolerance of it. */
export const START_X = 0.5236;
/** The denominators an angle's name may have, tried in this order. */
const DENOMINATORS = [1, 2, 3, 4, 6];
const NAME_TOLERANCE = 1e-6;
/** Below this |cos x| the tangent has its pole. */
export const POLE = 1e-9;
/** The tangent segment is drawn while |cos x| is above this and |tan x| below the limit. */
export const TANGENT_COS = 1e-6;
export const TANGENT_LIMIT = 20;

/** x as a multiple of π ("π/6", "3π/2", "2π", "0") where it is one, else x with 3 decimals. */
export function angleName(x: number): string {
  const t = x / Math.PI;
  for (const q of DENOMINATORS) {
    const p = Math.round(t * q); // halves round up
    if (Math.abs(t * q - p) > NAME_TOLERANCE) continue;
    if (p === 0) return '0';
    const numerator = p === 1 ? '' : p === -1 ? MINUS : f(p);
    return `${numerator}π${q === 1 ? '' : '/' + q}`;
  }
  return f(x, 3);
}

/** The angle of the point (x, y) in [0, 2π): below the x axis it is past π, never negative. */
export function angleOf(x: number, y: number): number {
  const a = Math.atan2(y, x);
  return a < 0 ? a + TAU : a;
}

/** The angle of a jump button, and of the slider, held to [0, 2π]. */
export const fromDegrees = (deg: number): number => clamp((deg * Math.PI) / 180, 0, TAU);
export const inTurn = (x: number): number => clamp(x, 0, TAU);

/** Whether the tangent segment on x = 1 is drawn: away from the pole and not too long. */
export const tangentShown = (x: number): boolean =>
  Math.abs(Math.cos(x)) > TANGENT_COS && Math.abs(Math.tan(x)) < TANGENT_LIMIT;

/** Room the label "sin" needs beside its segment, in pixels (gap, text and halo). */
const SINE_LABEL_ROOM_PX = 34;

/**
 * Where the label "sin" stands, in pixels: 8 px outside its segment; but where the tangent
 * segment stands closer than the label's room (small angles), past the tangent line instead,
 * so that the label neither crosses the green segment nor sits on the label "tan".
 */
export function sineLabelPlace(
  sinePx: number,
  tangentPx: number | null,
  cos: number,
): { x: number; align: 'left' | 'right' } {
  if (cos < 0) return { x: sinePx - 8, align: 'right' };
  if (tangentPx !== null && tangentPx - sinePx < SINE_LABEL_ROOM_PX)
    return { x: tangentPx + 8, align: 'left' };
  return { x: sinePx + 8, align: 'left' };
}

export function einheitskreisReadout(x: number): string {
  const c = Math.cos(x);
  const s = Math.sin(x);
  const tan = Math.abs(c) < POLE ? 'tan x = ±∞ (Polstelle)' : `tan x = ${f(Math.tan(x), 4)}`;
  return (
    `<p>x = <b>${angleName(x)}</b> (Bogenmaß) = <b>${f((x * 180) / Math.PI, 1)}°</b></p>` +
    `<p><span class="c-ink">cos x = ${f(c, 4)}</span> &nbsp; <span class="c-red">sin x = ${f(s, 4)}</span> &nbsp; <span class="c-green">${tan}</span></p>` +
    `<p>sin²x + cos²x = ${f(s * s, 4)} + ${f(c * c, 4)} = ${f(s * s + c * c, 4)}</p>`
  );
}
