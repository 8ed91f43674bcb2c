// Time stamps are compared as points in time, never as texts: the device writes milliseconds,
// the database server up to nine digits of a second ("…:30.1Z" is later than "…:30.099999Z").

/** Milliseconds since 1970 of an ISO-8601 time; NaN when it does not parse. */
export function timeValue(iso: string): number {
  // Engines differ in how many digits of a second they read; milliseconds are what counts here.
  return Date.parse(iso.replace(/(\.\d{3})\d+/, '$1'));
}

/** True when `a` is strictly later than `b`. */
export function isLater(a: string, b: string): boolean {
  return timeValue(a) > timeValue(b);
}
