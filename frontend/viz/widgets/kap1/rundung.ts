// Floor, ceiling, sign and absolute value of x, and the readout lines of the rounding widget.
import { formatNumber as f, formatSigned as fs } from '$lib/viz';

/** The slider's steps of 0.05 leave binary noise such as −2.9999999999; this much is ignored. */
export const ROUNDING_TOLERANCE = 1e-9;

// `+ 0` turns the −0 of Math.ceil(−0.3) into 0, so no readout or label can show "−0".
export function floorOf(x: number): number {
  return Math.floor(x + ROUNDING_TOLERANCE) + 0;
}

export function ceilOf(x: number): number {
  return Math.ceil(x - ROUNDING_TOLERANCE) + 0;
}

export function signOf(x: number): -1 | 0 | 1 {
  if (x > ROUNDING_TOLERANCE) return 1;
  if (x < -ROUNDING_TOLERANCE) return -1;
  return 0;
}

export function rundungReadout(x: number): string {
  const sign = signOf(x);
  const signText = sign > 0 ? '+1' : f(sign);
  const xs = f(x);
  return [
    `<p>⌊${xs}⌋ = <b class="c-red">${f(floorOf(x))}</b> &nbsp; (größte ganze Zahl ≤ x)</p>`,
    `<p>⌈${xs}⌉ = <b class="c-green">${f(ceilOf(x))}</b> &nbsp; (kleinste ganze Zahl ≥ x)</p>`,
    `<p>sgn(${xs}) = <b>${signText}</b> &nbsp;·&nbsp; |${xs}| = sgn(x)·x = ${f(sign)}·${fs(x)} = <b class="c-violet">${f(Math.abs(x))}</b></p>`,
  ].join('');
}
