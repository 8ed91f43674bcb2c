// Times as a German reader expects them: "16.12.2026", "16.12.2026, 14:05", "30. Dezember 2026",
// in the device's own time zone.
import { timeValue } from '$lib/stores/time-order';

const dateFormat = new Intl.DateTimeFormat('de-DE', { dateStyle: 'medium' });
const dateTimeFormat = new Intl.DateTimeFormat('de-DE', {
  dateStyle: 'medium',
  timeStyle: 'short',
});
const longDateFormat = new Intl.DateTimeFormat('de-DE', { dateStyle: 'long' });

/** An ISO-8601 time (any number of digits of a second) or milliseconds since 1970. */
type Time = string | number;

function asDate(time: Time): Date | null {
  const date = new Date(typeof time === 'string' ? timeValue(time) : time);
  return Number.isNaN(date.getTime()) ? null : date;
}

const formatted = (format: Intl.DateTimeFormat) => (time: Time) => {
  const date = asDate(time);
  return date ? format.format(date) : '–';
};

/** "16.12.2026"; "–" for a time that does not parse. */
export const germanDate = formatted(dateFormat);
/** "16.12.2026, 14:05" */
export const germanDateTime = formatted(dateTimeFormat);
/** "30. Dezember 2026" */
export const germanLongDate = formatted(longDateFormat);
