import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { EXERCISES_KEY, LocalUserData, NOTES_KEY, OWN_CARDS_KEY } from './local-user-data';
import { MemoryStorage } from './testing/memory-storage';

const NOW = '2026-09-04T08:15:30.123Z';
let storage: MemoryStorage;
let data: LocalUserData;

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date(NOW));
  storage = new MemoryStorage();
  data = new LocalUserData(() => storage);
});
afterEach(() => vi.useRealTimers());

const stored = (key: string) => JSON.parse(storage.getItem(key)!);

describe('LocalUserData reads', () => {
  it.each([
    ['null', 'null'],
    ['broken JSON', '{{'],
    ['wrong shape', '"text"'],
  ])('reads %s under every key as empty', async (_case, text) => {
    for (const key of [EXERCISES_KEY, NOTES_KEY, OWN_CARDS_KEY]) storage.setItem(key, text);
    expect(await data.loadExercises()).toEqual({});
    expect(await data.loadNotes()).toEqual({});
    expect(await data.loadOwnCards()).toEqual([]);
  });

  it('saving a note over unreadable JSON writes a valid map with only that note', async () => {
    storage.setItem(NOTES_KEY, 'not json');
    await data.saveNote('topic:mengen', 'A ∪ B');
    expect(stored(NOTES_KEY)).toEqual({ 'topic:mengen': { text: 'A ∪ B', updated: NOW } });
  });
});

describe('LocalUserData exercises and notes', () => {
  it('stores a status with the time of the write and deletes it for null', async () => {
    await data.saveExercise('et:1.1', 'erledigt');
    await data.saveExercise('quarzbach:3a', 'unsicher');
    await data.saveExercise('et:1.1', null);
    expect(stored(EXERCISES_KEY)).toEqual({ 'quarzbach:3a': { status: 'unsicher', updated: NOW } });
    await data.removeExercises(['quarzbach:3a', 'et:9.9']);
    expect(stored(EXERCISES_KEY)).toEqual({});
  });

  it.each([
    ['keeps the untrimmed text', '  Merke: Kettenregel ', true],
    ['deletes for a blank text', '   ', false],
    ['deletes for an empty text', '', false],
  ])('saveNote %s', async (_case, text, kept) => {
    await data.saveNote('card:2.7 Kreuzprodukt#2', 'alt');
    await data.saveNote('card:2.7 Kreuzprodukt#2', text);
    expect(stored(NOTES_KEY)).toEqual(
      kept ? { 'card:2.7 Kreuzprodukt#2': { text, updated: NOW } } : {},
    );
  });
});

describe('LocalUserData own cards', () => {
  it('creates cards with "l" ids in insertion order and the stored member order', async () => {
    const first = await data.saveOwnCard({ topic: 'mengen', q: 'Was ist A ∩ B?', a: 'Schnitt' });
    vi.advanceTimersByTime(5);
    const second = await data.saveOwnCard({ topic: 'kap2', q: 'q', a: 'a' });
    expect(first.id).toMatch(/^l[0-9a-z]+$/);
    expect(second.id).not.toBe(first.id);
    expect(Object.keys(stored(OWN_CARDS_KEY)[0])).toEqual(['topic', 'q', 'a', 'id', 'created']);
    expect((await data.loadOwnCards()).map((c) => c.id)).toEqual([first.id, second.id]);
  });

  it('editing keeps id, created and position; an unknown id appends a new card', async () => {
    const a = await data.saveOwnCard({ topic: 'mengen', q: 'q1', a: 'a1' });
    const b = await data.saveOwnCard({ topic: 'mengen', q: 'q2', a: 'a2' });
    vi.setSystemTime(new Date('2027-01-01T00:00:00.000Z'));
    const edited = await data.saveOwnCard({ topic: 'span', q: 'neu', a: 'neu' }, a.id);
    expect(edited).toEqual({ topic: 'span', q: 'neu', a: 'neu', id: a.id, created: NOW });
    const ghost = await data.saveOwnCard({ topic: 'span', q: 'x', a: 'y' }, 'sonstwas');
    expect(ghost.id).toMatch(/^l/);
    expect(ghost.id).not.toBe('sonstwas');
    expect((await data.loadOwnCards()).map((c) => c.id)).toEqual([a.id, b.id, ghost.id]);
    await data.removeOwnCard(b.id);
    expect((await data.loadOwnCards()).map((c) => c.id)).toEqual([a.id, ghost.id]);
  });

  it('rejects every write the storage refuses', async () => {
    storage.failWrites = true;
    await expect(data.saveExercise('et:1.1', 'erledigt')).rejects.toThrow();
    await expect(data.saveNote('topic:span', 'x')).rejects.toThrow();
    await expect(data.saveOwnCard({ topic: 'span', q: 'q', a: 'a' })).rejects.toThrow();
    expect(storage.items.size).toBe(0);
  });
});
