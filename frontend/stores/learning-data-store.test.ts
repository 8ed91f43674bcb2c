import { describe, expect, it } from 'vitest';
import {
  LearningDataStore,
  LOAD_FAILED,
  OWN_CARD_FAILED,
  SAVE_FAILED,
} from './learning-data-store.svelte';
import { LocalUserData } from './local-user-data';
import type { UserData } from './contracts';
import type { ExerciseMap, NoteMap, OwnCard } from './records';
import { MemoryStorage } from './testing/memory-storage';
import { deferred } from './testing/deferred';

/** A UserData whose loads finish only when the test says so. */
function gatedUserData() {
  const loads = {
    exercises: deferred<ExerciseMap>(),
    notes: deferred<NoteMap>(),
    cards: deferred<OwnCard[]>(),
  };
  const data = {
    loadExercises: () => loads.exercises.promise,
    loadNotes: () => loads.notes.promise,
    loadOwnCards: () => loads.cards.promise,
  } as unknown as UserData;
  const finish = (tag: string) => {
    loads.exercises.resolve({ [`et:${tag}`]: { status: 'erledigt', updated: 'now' } });
    loads.notes.resolve({});
    loads.cards.resolve([]);
  };
  return { data, loads, finish };
}

function local() {
  const storage = new MemoryStorage();
  const data = new LocalUserData(() => storage);
  return { storage, data, learning: new LearningDataStore(() => data) };
}

describe('learningData.reload', () => {
  /** Two reloads, each on its own gated store, the second started before the first finished. */
  function twoOverlappingReloads() {
    const first = gatedUserData();
    const second = gatedUserData();
    let current = first.data;
    const learning = new LearningDataStore(() => current);
    const a = learning.reload();
    current = second.data;
    const b = learning.reload();
    return { learning, first, second, a, b };
  }

  it('lets only the latest of two overlapping reloads change the state and loaded', async () => {
    const { learning, first, second, a, b } = twoOverlappingReloads();
    second.finish('zwei');
    await b;
    expect(learning.exercises).toHaveProperty('et:zwei');
    expect(learning.loaded).toBe(true);
    first.finish('eins');
    await a;
    expect(Object.keys(learning.exercises)).toEqual(['et:zwei']);
    expect(learning.gen).toBe(2);
  });

  it('does not mark loaded while only the older reload has finished', async () => {
    const { learning, first, second, a, b } = twoOverlappingReloads();
    first.finish('eins');
    await a;
    expect(learning.loaded).toBe(false);
    expect(learning.exercises).toEqual({});
    second.finish('zwei');
    await b;
    expect(learning.loaded).toBe(true);
  });

  it('keeps the previous data and sets the load error when a load fails', async () => {
    const good = gatedUserData();
    const bad = gatedUserData();
    let current = good.data;
    const learning = new LearningDataStore(() => current);
    good.finish('alt');
    await learning.reload();
    current = bad.data;
    bad.loads.notes.reject(new Error('offline'));
    await learning.reload();
    expect(learning.error).toBe(LOAD_FAILED);
    expect(learning.exercises).toHaveProperty('et:alt');
    expect(learning.loaded).toBe(true);
  });
});

describe('learningData writes', () => {
  it('cycles an unknown key offen → erledigt → unsicher → offen, leaving no entry', async () => {
    const { storage, learning } = local();
    const seen: string[] = [];
    for (let i = 0; i < 3; i++) {
      await learning.cycleExercise('et:1.1');
      seen.push(learning.statusOf('et:1.1'));
    }
    expect(seen).toEqual(['erledigt', 'unsicher', 'offen']);
    expect(JSON.parse(storage.getItem('zahlenhain:exercises:v1')!)).toEqual({});
  });

  it('a blank note deletes it in memory and on the device', async () => {
    const { storage, learning } = local();
    await learning.setNote('topic:span', 'Erzeugnis');
    expect(learning.noteOf('topic:span')).toBe('Erzeugnis');
    await learning.setNote('topic:span', '   ');
    expect(learning.noteOf('topic:span')).toBe('');
    expect(learning.notes).toEqual({});
    expect(JSON.parse(storage.getItem('zahlenhain:notes:v1')!)).toEqual({});
  });

  it('a failed device write sets the save error but keeps the new state in memory', async () => {
    const { storage, learning } = local();
    storage.failWrites = true;
    await learning.setExercise('et:2.3', 'unsicher');
    await learning.setNote('topic:span', 'bleibt sichtbar');
    expect(learning.error).toBe(SAVE_FAILED);
    expect(learning.statusOf('et:2.3')).toBe('unsicher');
    expect(learning.noteOf('topic:span')).toBe('bleibt sichtbar');
    storage.failWrites = false;
    await learning.resetExercises(['et:2.3']);
    expect(learning.error).toBe('');
  });

  it('reports a store that throws before returning a promise instead of throwing into the page', async () => {
    const refuse = () => {
      throw new Error('nicht verbunden');
    };
    const throwing = {
      saveExercise: refuse,
      removeExercises: refuse,
      saveNote: refuse,
      removeOwnCard: refuse,
    } as unknown as UserData;
    const learning = new LearningDataStore(() => throwing);
    const writes: [string, () => Promise<boolean>][] = [
      ['setExercise', () => learning.setExercise('et:1.1a', 'erledigt')],
      ['resetExercises', () => learning.resetExercises(['et:1.1a'])],
      ['setNote', () => learning.setNote('topic:span', 'Notiz')],
      ['removeOwnCard', () => learning.removeOwnCard('l1')],
    ];
    for (const [name, write] of writes) {
      learning.error = '';
      await expect(write(), name).resolves.toBe(false);
      expect(learning.error, name).toBe(SAVE_FAILED);
    }
  });

  it('saves own cards only after the store answered and replaces an edited card in place', async () => {
    const { storage, learning } = local();
    const card = await learning.saveOwnCard({ topic: 'span', q: 'q', a: 'a' });
    const other = await learning.saveOwnCard({ topic: 'span', q: 'q2', a: 'a2' });
    await learning.saveOwnCard({ topic: 'span', q: 'neu', a: 'a' }, card!.id);
    expect(learning.ownCards.map((c) => [c.id, c.q])).toEqual([
      [card!.id, 'neu'],
      [other!.id, 'q2'],
    ]);
    storage.failWrites = true;
    expect(await learning.saveOwnCard({ topic: 'span', q: 'x', a: 'y' })).toBeNull();
    expect(learning.error).toBe(OWN_CARD_FAILED);
    expect(learning.ownCards).toHaveLength(2);
    await learning.removeOwnCard(other!.id);
    expect(learning.ownCards.map((c) => c.id)).toEqual([card!.id]);
    expect(learning.error).toBe(SAVE_FAILED);
  });

  it('writes to the store that owns the data at the moment of the write', async () => {
    const a = new LocalUserData(() => new MemoryStorage());
    const bStorage = new MemoryStorage();
    const b = new LocalUserData(() => bStorage);
    let current = a;
    const learning = new LearningDataStore(() => current);
    current = b;
    await learning.setNote('topic:mengen', 'hier');
    expect(bStorage.getItem('zahlenhain:notes:v1')).toContain('hier');
  });

  it('lands the writes of one note or exercise in order, each answering whether it was stored', async () => {
    const landed: string[] = [];
    const slow = deferred<void>();
    let calls = 0;
    const server = {
      // The first write of every key is held back until the test lets it go.
      saveNote: async (key: string, text: string) => {
        if (calls++ === 0) await slow.promise;
        landed.push(`${key}=${text}`);
      },
      saveExercise: async (key: string, status: string | null) => {
        landed.push(`${key}=${status}`);
      },
    } as unknown as UserData;
    const learning = new LearningDataStore(() => server);
    const first = learning.setNote('topic:span', 'alt');
    const second = learning.setNote('topic:span', 'neu');
    const other = learning.setExercise('et:1.1', 'erledigt');
    expect(await other).toBe(true);
    expect(landed).toEqual(['et:1.1=erledigt']);
    slow.resolve();
    expect(await Promise.all([first, second])).toEqual([true, true]);
    expect(landed).toEqual(['et:1.1=erledigt', 'topic:span=alt', 'topic:span=neu']);
    expect(learning.noteOf('topic:span')).toBe('neu');
  });
});
