import type { ExerciseStatus, SheetTask } from './exercise-catalog';
import type { StoredExerciseStatus } from '$lib/stores/records';

/** "Aufgabe 1.5 k)". */
export function taskLabel(task: SheetTask): string {
  return `Aufgabe ${task.sec} ${task.letter})`;
}

/** The task card's status switch; "offen" stores nothing, so it removes the entry. */
export const taskStatusButtons: readonly {
  value: ExerciseStatus;
  stored: StoredExerciseStatus | null;
  text: string;
}[] = [
  { value: 'offen', stored: null, text: 'offen' },
  { value: 'erledigt', stored: 'erledigt', text: '✓ gelöst' },
  { value: 'unsicher', stored: 'unsicher', text: '? unsicher' },
];
