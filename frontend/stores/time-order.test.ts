import { describe, expect, it } from 'vitest';
import { isLater, isTimeStamp, timeValue } from './time-order';

describe('time order', () => {
  it.each([
    ['2026-09-04T08:15:30.1Z', '2026-09-04T08:15:30.099999999Z', true],
    ['2026-09-04T08:15:30.123456789Z', '2026-09-04T08:15:30.123Z', false],
    ['2026-09-04T08:15:30.124Z', '2026-09-04T08:15:30.123999Z', true],
    ['2026-09-04T08:15:31Z', '2026-09-04T08:15:30.999Z', true],
    ['2026-09-04T08:15:30.000Z', '2026-09-04T08:15:30Z', false],
  ])('%s is later than %s: %s', (a, b, later) => {
    expect(isLater(a, b)).toBe(later);
  });

  it('reads nine digits of a second as milliseconds', () => {
    expect(timeValue('2026-12-19T05:30:02.332831701Z')).toBe(Date.UTC(2026, 11, 19, 5, 30, 2, 332));
    expect(timeValue('kein Datum')).toBeNaN();
  });
});

describe('isTimeStamp', () => {
  it.each([
    ['2026-09-04T08:15:30.123Z', true],
    ['2026-09-04T08:15:30Z', true],
    ['2026-09-04T08:15:30.1Z', true],
    ['2026-09-04T08:15:30.123456789Z', true],
    ['2026-09-04T10:15:30.123+02:00', true],
    ['2028-02-29T00:00:00Z', true],
    ['2026-09-04T08:15:30.1234567890Z', false],
    ['2026-09-04T08:15:30', false],
    ['2026-09-04', false],
    ['2026-02-31T00:00:00Z', false],
    ['2027-02-29T00:00:00Z', false],
    ['2026-13-01T00:00:00Z', false],
    ['2026-09-04T24:00:00Z', false],
    ['2026-09-04T23:59:60Z', false],
    ['Fri, 04 Sep 2026 08:15:30 GMT', false],
    [' 2026-09-04T08:15:30Z', false],
    ['', false],
    [1788502530100, false],
    [null, false],
  ])('%j: %s', (value, expected) => {
    expect(isTimeStamp(value)).toBe(expected);
  });
});
