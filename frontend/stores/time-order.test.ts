import { describe, expect, it } from 'vitest';
import { isLater, timeValue } from './time-order';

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
