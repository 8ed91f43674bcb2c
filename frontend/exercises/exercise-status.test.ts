import { describe, expect, it } from 'vitest';
import { nextExerciseStatus } from './exercise-status';

describe('status cycle', () => {
  it.each([
    [undefined, 'erledigt'],
    ['offen', 'erledigt'],
    ['erledigt', 'unsicher'],
    ['unsicher', undefined],
    ['kaputt', undefined],
  ])('steps %s to %s', (stored, next) => {
    expect(nextExerciseStatus(stored)).toBe(next);
  });

  it('returns to "offen" (no entry) after three clicks', () => {
    let stored: string | undefined;
    for (let i = 0; i < 3; i++) stored = nextExerciseStatus(stored);
    expect(stored).toBeUndefined();
  });
});
