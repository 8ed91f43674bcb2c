import { describe, expect, it } from 'vitest';
import type { ExerciseStatus } from '$lib/exercises/exercise-catalog';
import { exerciseStats } from './exercise-stats';

const statuses = (entries: Record<string, ExerciseStatus>) => (key: string) =>
  entries[key] ?? 'offen';

describe('exerciseStats', () => {
  it('counts only the sheet tasks of a topic that also has book groups', () => {
    // mengen: tasks 1.1a, 1.1b and the Felsgrund group "Mengen" (1.1–1.5)
    const stats = exerciseStats(
      'mengen',
      statuses({ 'et:1.1a': 'erledigt', 'felsgrund:1.1': 'erledigt' }),
    );
    expect(stats).toEqual({ et: 2, books: 5, total: 2, done: 1 });
  });

  it('counts book keys once when groups share a label', () => {
    // abstand has task 1.3d and three groups with 2 + 7 + 7 labels; Moorlicht's 5.8 and 5.9 stand in two of them
    expect(exerciseStats('abstand', statuses({}))).toMatchObject({ et: 1, books: 14, total: 1 });
  });

  it('falls back to the book keys without sheet tasks', () => {
    // kap2: no sheet task, three "Vektorrechnung" groups with 11 + 12 + 5 labels
    const stats = exerciseStats(
      'kap2',
      statuses({ 'quarzbach:I1': 'erledigt', 'felsgrund:2.1': 'unsicher' }),
    );
    expect(stats).toEqual({ et: 0, books: 28, total: 28, done: 1 });
  });

  it('has nothing to count for an id without exercises', () => {
    expect(exerciseStats('kap8', statuses({}))).toEqual({ et: 0, books: 0, total: 0, done: 0 });
  });
});
