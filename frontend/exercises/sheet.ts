import { sheetClips } from './sheet-clips';
import { sheetSections } from './sheet-sections';
import type { SheetTask } from './types';

/** Width and height of an A4 page in PDF points, the page size of the exercise sheet. */
export const a4PageSize = Object.freeze({ w: 595.276, h: 841.89 });

/** Section label → title, in numeric section order ("1.10" after "1.9"). */
export const sheetSectionTitles: Readonly<Record<string, string>> = Object.freeze(
  Object.fromEntries(sheetSections.map((section) => [section.sec, section.title])),
);

function sectionTasks(sec: string, targets: Readonly<Record<string, string>>): SheetTask[] {
  const targetOf = new Map<string, string>();
  for (const [target, letters] of Object.entries(targets)) {
    for (const letter of letters) targetOf.set(letter, target);
  }
  return [...targetOf.keys()].sort().map((letter) => {
    const id = sec + letter;
    const clips = sheetClips[id];
    if (!clips) throw new Error(`no clip rectangles for sheet task ${id}`);
    return Object.freeze({
      id,
      sec,
      letter,
      target: targetOf.get(letter)!,
      task: clips.task,
      sol: clips.sol,
    });
  });
}

/** The 204 tasks of the exercise sheet, by section and letter. */
export const sheetTasks: readonly SheetTask[] = Object.freeze(
  sheetSections.flatMap((section) => sectionTasks(section.sec, section.targets)),
);
