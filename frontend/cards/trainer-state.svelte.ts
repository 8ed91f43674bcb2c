// Everything the flashcard page knows while it is shown, with its rules as methods. Clock,
// random source, cards and stores come in from outside, so tests drive it without a page.
import { courseChapters } from '$lib/content/course';
import type { TopicId } from '$lib/content/types';
import type { ProgressStore } from '$lib/stores/contracts';
import { KeyedQueue } from '$lib/stores/keyed-queue';
import type { CardKey, ProgressMap } from '$lib/stores/records';
import { boxOf, dueAt, isDue, TOP_BOX } from './leitner-schedule';
import { buildRound, gradedProgress, requeue, type Selection } from './trainer-round';
import type { StudyCard } from './types';

export const LOAD_FAILED = 'Fortschritt konnte nicht geladen werden.';
export const SAVE_FAILED = 'Speichern fehlgeschlagen. Ist die Datenbank noch erreichbar?';
export const RESET_FAILED = 'Fortschritt konnte nicht zurückgesetzt werden.';

/** "all" or a chapter's number text "1" to "8". */
export type ChapterFilter = string;
export type TrainerTab = 'learn' | 'browse';
export type RoundSize = 10 | 20 | 40 | 999;

export const ROUND_SIZES: readonly { label: string; size: RoundSize }[] = [
  { label: '10 Karten', size: 10 },
  { label: '20 Karten', size: 20 },
  { label: '40 Karten', size: 40 },
  { label: 'alle', size: 999 },
];

export const CHAPTER_CHIPS: readonly { label: string; value: ChapterFilter }[] = [
  { label: 'Alle', value: 'all' },
  ...courseChapters.map((chapter, i) => ({ label: chapter.nav, value: String(i + 1) })),
];

/** How long "Fortschritt zurücksetzen" waits for the second click. */
export const CONFIRM_MS = 4000;

/** What the learn tab shows: exactly one of these. */
export type LearnView = 'loading' | 'failed' | 'card' | 'nothing-due' | 'round-done' | 'empty';

export interface BrowseGroup {
  heading: string;
  cards: StudyCard[];
}

export interface TrainerDeps {
  /** Built-in cards followed by the own cards, as they are now. */
  cards: () => readonly StudyCard[];
  /** The progress store that owns the data at the moment of the call. */
  store: () => ProgressStore;
  removeOwnCard: (id: string) => unknown;
  now?: () => number;
  random?: () => number;
}

export class TrainerState {
  progress = $state<ProgressMap>({});
  status = $state<'loading' | 'ready' | 'failed'>('loading');
  chapter = $state<ChapterFilter>('all');
  roundSize = $state<RoundSize>(20);
  tab = $state<TrainerTab>('learn');
  query = $state('');
  selection = $state<Selection>('due');
  noteOpen = $state(false);
  deleteArmed = $state<CardKey | null>(null);
  queue = $state<CardKey[]>([]);
  roundTotal = $state(0);
  known = $state<CardKey[]>([]);
  againCount = $state(0);
  currentKey = $state<CardKey | null>(null);
  flipped = $state(false);
  resetArmed = $state(false);
  error = $state('');

  readonly #deps: TrainerDeps;
  readonly #now: () => number;
  readonly #random: () => number;
  readonly #saves = new KeyedQueue();
  readonly #pending = new Set<Promise<unknown>>();
  #loads = 0;
  #resetTimer: ReturnType<typeof setTimeout> | undefined;

  constructor(deps: TrainerDeps) {
    this.#deps = deps;
    this.#now = deps.now ?? Date.now;
    this.#random = deps.random ?? Math.random;
  }

  readonly cardsById = $derived.by(
    () => new Map(this.#deps.cards().map((card) => [card.id, card])),
  );

  readonly filtered = $derived(
    this.chapter === 'all'
      ? [...this.cardsById.values()]
      : [...this.cardsById.values()].filter((card) => card.ch === this.chapter),
  );

  /** The card on the stage; an own card edited meanwhile shows its new text. */
  readonly current = $derived(
    this.currentKey === null ? null : (this.cardsById.get(this.currentKey) ?? null),
  );

  readonly boxCounts = $derived.by(() => {
    const counts = Array<number>(TOP_BOX).fill(0);
    for (const card of this.filtered) counts[this.boxOf(card) - 1]++;
    return counts;
  });

  readonly dueCount = $derived.by(() => {
    const now = this.#now();
    return this.filtered.filter((card) => isDue(this.progress[card.id], now)).length;
  });

  /** The earliest due time among the filtered cards; null when there are none. */
  readonly nextDue = $derived.by(() => {
    const times = this.filtered.map((card) => dueAt(this.progress[card.id]));
    return times.length > 0 ? Math.min(...times) : null;
  });

  readonly browseGroups = $derived.by(() => {
    const query = this.query.trim().toLowerCase();
    const groups = new Map<string, StudyCard[]>();
    for (const card of this.filtered) {
      if (query !== '' && !card.text.includes(query)) continue;
      const heading = `Kap. ${card.ch} · ${card.sec}`;
      const group = groups.get(heading);
      if (group) group.push(card);
      else groups.set(heading, [card]);
    }
    return [...groups].map(([heading, cards]): BrowseGroup => ({ heading, cards }));
  });

  readonly learnView = $derived.by((): LearnView => {
    if (this.status !== 'ready') return this.status;
    if (this.current) return 'card';
    if (this.roundTotal > 0) return 'round-done';
    return this.selection === 'due' ? 'nothing-due' : 'empty';
  });

  /** The topic a new own card starts with: the first of the chapter chip's chapter. */
  readonly defaultTopic = $derived<TopicId>(
    courseChapters[this.chapter === 'all' ? 0 : Number(this.chapter) - 1].topics[0].id,
  );

  boxOf(card: StudyCard): number {
    return boxOf(this.progress[card.id]);
  }

  /** Loads the progress of the store selected now; an answer overtaken by a newer load is dropped. */
  async load(): Promise<void> {
    const load = ++this.#loads;
    try {
      const progress = await this.#deps.store().load();
      if (load !== this.#loads) return;
      this.progress = progress;
      this.status = 'ready';
      this.buildRound();
    } catch {
      if (load !== this.#loads) return;
      // Progress of the store selected before is not this store's: nothing of it stays on view.
      this.progress = {};
      this.#clearRound();
      this.status = 'failed';
      this.error = LOAD_FAILED;
    }
  }

  buildRound(): void {
    this.queue = buildRound(this.filtered, this.progress, {
      selection: this.selection,
      size: this.roundSize,
      now: this.#now(),
      random: this.#random,
    });
    this.roundTotal = this.queue.length;
    this.known = [];
    this.againCount = 0;
    this.nextCard();
  }

  nextCard(): void {
    this.flipped = false;
    this.noteOpen = false;
    this.currentKey = this.queue.shift() ?? null;
  }

  chooseChapter(chapter: ChapterFilter): void {
    this.chapter = chapter;
    this.buildRound();
  }

  choose(selection: Selection): void {
    this.selection = selection;
    this.buildRound();
  }

  chooseRoundSize(size: RoundSize): void {
    this.roundSize = size;
    this.buildRound();
  }

  /** "Trotzdem üben": every card of the chapter chip, resting or not. */
  practiseAnyway(): void {
    this.choose('all');
  }

  /** A search hit: the card list, filtered by its words. */
  showSearch(query: string): void {
    this.query = query;
    this.tab = 'browse';
  }

  flip(): void {
    if (this.current) this.flipped = !this.flipped;
  }

  grade(known: boolean): void {
    const card = this.current;
    if (!card || !this.flipped) return;
    const progress = gradedProgress(this.progress[card.id], known, this.#now());
    this.progress[card.id] = progress;
    if (known) this.known.push(card.id);
    else {
      this.againCount++;
      this.queue = requeue(this.queue, card.id);
    }
    this.nextCard();
    const store = this.#deps.store();
    this.#track(
      this.#saves
        .run(card.id, () => store.save(card.id, progress))
        .then(
          () => (this.error = ''),
          () => (this.error = SAVE_FAILED),
        ),
    );
  }

  /** First click asks, a second within four seconds resets the whole store. */
  async resetAll(): Promise<void> {
    if (!this.resetArmed) {
      this.resetArmed = true;
      this.#resetTimer = setTimeout(() => (this.resetArmed = false), CONFIRM_MS);
      return;
    }
    clearTimeout(this.#resetTimer);
    this.resetArmed = false;
    const store = this.#deps.store();
    try {
      // A grading still on its way must not land after the reset and bring its box back.
      await Promise.allSettled(this.#pending);
      await store.reset();
    } catch {
      this.error = RESET_FAILED;
      return;
    }
    this.error = '';
    this.progress = {};
    this.buildRound();
  }

  /** First click asks; a second on the same card deletes it with its progress, keeping its note. */
  deleteOwnCard(card: StudyCard): void {
    if (card.own === undefined) return;
    if (this.deleteArmed !== card.id) {
      this.deleteArmed = card.id;
      return;
    }
    this.deleteArmed = null;
    this.#deps.removeOwnCard(card.own);
    delete this.progress[card.id];
    // Graded again after this, the card would leave progress behind that nothing shows.
    this.queue = this.queue.filter((key) => key !== card.id);
    if (this.currentKey === card.id) this.nextCard();
    const store = this.#deps.store();
    this.#track(this.#saves.run(card.id, () => store.removeMany([card.id])).catch(() => {}));
  }

  /** The page was left: answers still on their way change nothing, the timer stops. */
  dispose(): void {
    this.#loads++;
    clearTimeout(this.#resetTimer);
  }

  #clearRound(): void {
    this.queue = [];
    this.roundTotal = 0;
    this.known = [];
    this.againCount = 0;
    this.nextCard();
  }

  #track(write: Promise<unknown>): void {
    this.#pending.add(write);
    void write.finally(() => this.#pending.delete(write));
  }
}
