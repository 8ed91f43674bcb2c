import { afterEach, describe, expect, it, vi } from 'vitest';
import type { ProgressStore } from '$lib/stores/contracts';
import { LocalProgressStore } from '$lib/stores/local-progress-store';
import type { ProgressMap } from '$lib/stores/records';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import { ownCardToCard } from './flashcard-deck';
import { DAY_MS } from './leitner-schedule';
import {
  CONFIRM_MS,
  LOAD_FAILED,
  RESET_FAILED,
  SAVE_FAILED,
  TrainerState,
  type TrainerDeps,
} from './trainer-state.svelte';
import type { StudyCard } from './types';
import { deferred } from '$lib/stores/testing/deferred';

const NOW = Date.parse('2026-09-04T08:00:00.000Z');
const iso = (time: number) => new Date(time).toISOString();

const card = (id: string, ch = '1'): StudyCard => ({
  id,
  ch,
  sec: `S${ch}`,
  link: 'mengen',
  q: id,
  a: '',
  text: `frage ${id}`,
});

const stray = ownCardToCard({ id: 'l1', topic: 'gibtsnicht', q: 'Eigene?', a: 'ja', created: '' });
const CARDS = [card('a'), card('b'), card('c'), card('d', '2'), card('e', '2'), stray];

function trainer(initial: ProgressMap = {}, overrides: Partial<TrainerDeps> = {}) {
  const storage = new MemoryStorage({ 'zahlenhain:progress:v1': JSON.stringify(initial) });
  const store = new LocalProgressStore(undefined, () => storage);
  const removeOwnCard = vi.fn();
  // random just below 1 leaves every bucket in its order, so rounds are predictable
  const state = new TrainerState({
    cards: () => CARDS,
    store: () => store,
    removeOwnCard,
    now: () => NOW,
    random: () => 0.999,
    ...overrides,
  });
  const stored = () => JSON.parse(storage.getItem('zahlenhain:progress:v1')!) as ProgressMap;
  return { state, store, storage, stored, removeOwnCard };
}

/** Flips and grades the current card; answers its key. */
function answer(state: TrainerState, known: boolean): string {
  const key = state.currentKey!;
  state.flip();
  state.grade(known);
  return key;
}

afterEach(() => vi.useRealTimers());

describe('loading', () => {
  it('shows the loading state first and then the first card, never "nichts fällig"', async () => {
    const { state } = trainer();
    expect(state.learnView).toBe('loading');
    const load = state.load();
    expect(state.learnView).toBe('loading');
    await load;
    expect(state.learnView).toBe('card');
    expect(state.roundTotal).toBe(6);
  });

  it('shows only the error after a failed load, and drops what the store selected before had', async () => {
    let store: ProgressStore = new LocalProgressStore(undefined, () => new MemoryStorage());
    const { state } = trainer({}, { store: () => store });
    await state.load();
    store = { load: () => Promise.reject(new Error('offline')) } as unknown as ProgressStore;
    await state.load();
    expect(state.learnView).toBe('failed');
    expect(state.error).toBe(LOAD_FAILED);
    expect(state.current).toBeNull();
    expect(state.progress).toEqual({});
  });

  it('drops an answer that a newer load overtook, or that came after the page was left', async () => {
    const slow = deferred<ProgressMap>();
    const fast = deferred<ProgressMap>();
    const answers = [slow, fast];
    const store = { load: () => answers.shift()!.promise } as unknown as ProgressStore;
    const { state } = trainer({}, { store: () => store });
    const first = state.load();
    const second = state.load();
    fast.resolve({ a: { box: 3, reviewed: iso(NOW) } });
    await second;
    slow.resolve({ a: { box: 5, reviewed: iso(NOW) } });
    await first;
    expect(state.progress.a.box).toBe(3);

    const late = deferred<ProgressMap>();
    answers.push(late);
    const third = state.load();
    state.dispose();
    late.resolve({});
    await third;
    expect(state.progress.a.box).toBe(3);
  });
});

describe('rounds', () => {
  const resting = { box: 3, reviewed: iso(NOW - DAY_MS) };

  it('offers "Trotzdem üben" when everything rests, with the next due day', async () => {
    const progress = Object.fromEntries(CARDS.map((c) => [c.id, resting]));
    progress.b = { box: 2, reviewed: iso(NOW - 1) };
    const { state } = trainer(progress);
    await state.load();
    expect(state.learnView).toBe('nothing-due');
    expect(state.dueCount).toBe(0);
    expect(state.nextDue).toBe(NOW - 1 + DAY_MS);
    state.practiseAnyway();
    expect(state.selection).toBe('all');
    expect(state.learnView).toBe('card');
    expect(state.roundTotal).toBe(6);
  });

  it('a chapter chip discards the round and starts one of that chapter', async () => {
    const { state } = trainer();
    await state.load();
    answer(state, true);
    state.chooseChapter('2');
    expect([state.currentKey, ...state.queue]).toEqual(['d', 'e']);
    expect(state.known).toEqual([]);
    expect(state.boxCounts).toEqual([2, 0, 0, 0, 0]);
    expect(state.defaultTopic).toBe('vektoren');
  });

  it('counts a card failed and then known once as known and ends it in box 2', async () => {
    const { state, stored } = trainer({ a: { box: 4, reviewed: iso(NOW - 30 * DAY_MS) } });
    state.chooseRoundSize(10);
    await state.load();
    state.chooseChapter('1');
    // the box-4 card comes after the two new ones
    expect(answer(state, true)).toBe('b');
    expect(answer(state, true)).toBe('c');
    expect(answer(state, false)).toBe('a');
    expect(state.progress.a.box).toBe(1);
    // with no card left it is shown again at once
    expect(answer(state, true)).toBe('a');
    expect(state.learnView).toBe('round-done');
    expect(state.known).toEqual(['b', 'c', 'a']);
    expect(state.againCount).toBe(1);
    expect(state.roundTotal).toBe(3);
    await vi.waitFor(() => expect(stored().a).toEqual({ box: 2, reviewed: iso(NOW) }));
  });

  it('grades only a flipped card', async () => {
    const { state } = trainer();
    await state.load();
    const key = state.currentKey;
    state.grade(true);
    expect(state.currentKey).toBe(key);
    expect(state.progress).toEqual({});
  });

  it('groups the card list by heading, an unknown topic under "Kap. 0 · Eigene Karte"', async () => {
    const { state } = trainer();
    await state.load();
    state.showSearch('  FRAGE  ');
    expect(state.tab).toBe('browse');
    expect(state.browseGroups.map((g) => [g.heading, g.cards.length])).toEqual([
      ['Kap. 1 · S1', 3],
      ['Kap. 2 · S2', 2],
    ]);
    state.query = 'eigene';
    expect(state.browseGroups.map((g) => g.heading)).toEqual(['Kap. 0 · Eigene Karte']);
    state.chooseChapter('1');
    expect(state.browseGroups).toEqual([]);
  });
});

describe('saving', () => {
  it('lands the saves of one card in order: "Nochmal" cannot overtake "Gewusst"', async () => {
    const landed: number[] = [];
    const first = deferred<void>();
    const store = {
      load: async () => ({}),
      save: async (_key: string, progress: { box: number }) => {
        if (landed.length === 0 && progress.box === 1) await first.promise;
        landed.push(progress.box);
      },
    } as unknown as ProgressStore;
    const { state } = trainer({}, { store: () => store, cards: () => [card('a')] });
    await state.load();
    answer(state, false);
    answer(state, true);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(landed).toEqual([]);
    first.resolve();
    await vi.waitFor(() => expect(landed).toEqual([1, 2]));
  });

  it('keeps the new box after a failed save and clears the error with the next good one', async () => {
    const { state, storage } = trainer();
    await state.load();
    storage.failWrites = true;
    const key = answer(state, true);
    await vi.waitFor(() => expect(state.error).toBe(SAVE_FAILED));
    expect(state.progress[key].box).toBe(2);
    storage.failWrites = false;
    answer(state, true);
    await vi.waitFor(() => expect(state.error).toBe(''));
  });
});

describe('reset', () => {
  it('asks first and forgets the question after four seconds', async () => {
    vi.useFakeTimers();
    const { state, stored } = trainer({ a: { box: 5, reviewed: iso(NOW) } });
    await state.load();
    await state.resetAll();
    expect(state.resetArmed).toBe(true);
    vi.advanceTimersByTime(CONFIRM_MS);
    expect(state.resetArmed).toBe(false);
    expect(stored().a.box).toBe(5);
  });

  it('resets the whole store on the second click, after the gradings on their way', async () => {
    const { state, stored } = trainer({ z: { box: 5, reviewed: iso(NOW) } });
    await state.load();
    state.chooseChapter('2');
    answer(state, true);
    await state.resetAll();
    await state.resetAll();
    expect(stored()).toEqual({});
    expect(state.progress).toEqual({});
    expect(state.roundTotal).toBe(2);
  });

  it('shows an error line when the store cannot reset, keeping map and round', async () => {
    const store = {
      load: async () => ({ a: { box: 2, reviewed: iso(NOW - 2 * DAY_MS) } }),
      reset: () => Promise.reject(new Error('offline')),
    } as unknown as ProgressStore;
    const { state } = trainer({}, { store: () => store });
    await state.load();
    const round = [state.currentKey, ...state.queue];
    await state.resetAll();
    await state.resetAll();
    expect(state.error).toBe(RESET_FAILED);
    expect(state.progress.a.box).toBe(2);
    expect([state.currentKey, ...state.queue]).toEqual(round);
  });
});

describe('deleting an own card', () => {
  it('asks on the first click, moves the question to another card, deletes on the second', async () => {
    const own = ownCardToCard({ id: 'l2', topic: 'mengen', q: 'q', a: 'a', created: '' });
    const { state, stored, removeOwnCard } = trainer(
      { 'own:l1': { box: 2, reviewed: iso(NOW - 2 * DAY_MS) } },
      { cards: () => [stray, own] },
    );
    await state.load();
    state.deleteOwnCard(stray);
    state.deleteOwnCard(own);
    expect(state.deleteArmed).toBe('own:l2');
    state.deleteOwnCard(stray);
    state.deleteOwnCard(stray);
    expect(removeOwnCard).toHaveBeenCalledExactlyOnceWith('l1');
    expect(state.deleteArmed).toBeNull();
    expect(state.progress).not.toHaveProperty('own:l1');
    expect([state.currentKey, ...state.queue]).not.toContain('own:l1');
    await vi.waitFor(() => expect(stored()).toEqual({}));
  });
});
