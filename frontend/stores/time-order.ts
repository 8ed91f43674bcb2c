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

const ISO_TIME =
  /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.\d{1,9})?(?:Z|[+-](\d{2}):(\d{2}))$/;

/**
 * True for an ISO-8601 date and time with a zone that names a real calendar time: the engines
 * would read "02-31" as the 3rd of March, the database server refuses it.
 */
export function isTimeStamp(value: unknown): value is string {
  if (typeof value !== 'string') return false;
  const parts = ISO_TIME.exec(value);
  if (!parts) return false;
  const [year, month, day, hour, minute, second, zoneHour, zoneMinute] = parts
    .slice(1)
    .map((part) => Number(part ?? 0));
  const date = new Date(Date.UTC(year, month - 1, day));
  return (
    date.getUTCMonth() === month - 1 &&
    date.getUTCDate() === day &&
    hour <= 23 &&
    minute <= 59 &&
    second <= 59 &&
    zoneHour <= 23 &&
    zoneMinute <= 59
  );
}
