// The formula sheet page's choices and what follows from them. The stored choices are read
// before anything is written, so the defaults never overwrite them.
import { courseChapters } from '$lib/content/course';
import type { TopicId } from '$lib/content/types';
import { browserStorage, type DeviceStorage } from '$lib/stores/device-storage';
import {
  chapterChoice,
  sheetCatalogue,
  sheetGroups,
  switchTopics,
  type ChapterChoice,
  type SheetGroup,
} from './formula-sheet';
import {
  defaultSettings,
  loadSettings,
  saveSettings,
  type FormulaSheetSettings,
} from './formula-sheet-settings';

export class FormulaSheetState {
  settings = $state<FormulaSheetSettings>(defaultSettings());
  /** false until the stored choices were read; nothing is stored before */
  loaded = $state(false);

  /** Every chapter with its topics that have a "Merke" box, the same for every visit. */
  readonly catalogue: readonly SheetGroup[] = sheetCatalogue(courseChapters);
  readonly #storage: () => DeviceStorage | null;

  constructor(storage: () => DeviceStorage | null = browserStorage) {
    this.#storage = storage;
  }

  readonly groups = $derived(sheetGroups(this.catalogue, this.settings.off));
  readonly count = $derived(this.groups.reduce((sum, group) => sum + group.topics.length, 0));

  load(): void {
    this.settings = loadSettings(this.#storage());
    this.loaded = true;
  }

  /** Stores all choices; does nothing before they were read. */
  store(): void {
    if (this.loaded) saveSettings(this.settings, this.#storage());
  }

  choiceOf(group: SheetGroup): ChapterChoice {
    return chapterChoice(group, this.settings.off);
  }

  isOn(id: TopicId): boolean {
    return !this.settings.off[id];
  }

  setTopic(id: TopicId, on: boolean): void {
    this.settings.off = switchTopics(this.settings.off, [id], on);
  }

  setChapter(group: SheetGroup, on: boolean): void {
    this.settings.off = switchTopics(this.settings.off, topicIds([group]), on);
  }

  setAll(on: boolean): void {
    this.settings.off = switchTopics(this.settings.off, topicIds(this.catalogue), on);
  }
}

function topicIds(groups: readonly SheetGroup[]): TopicId[] {
  return groups.flatMap((group) => group.topics.map(({ topic }) => topic.id));
}
