import type { ExerciseState } from './types';

/**
 * The status a book chip moves to on a click: offen → erledigt → unsicher → offen.
 * `undefined` means "offen", i.e. the entry is removed; any unexpected stored value also
 * steps to "offen", so a damaged entry can always be cleared by clicking.
 */
export function nextExerciseStatus(
  stored: string | undefined,
): ExerciseState['status'] | undefined {
  if (stored === undefined || stored === 'offen') return 'erledigt';
  if (stored === 'erledigt') return 'unsicher';
  return undefined;
}
