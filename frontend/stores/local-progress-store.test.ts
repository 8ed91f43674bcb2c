import { describe, expect, it } from 'vitest';
import { LocalProgressStore, PROGRESS_KEY } from './local-progress-store';
import { MemoryStorage } from './testing/memory-storage';

function storeWith(stored?: string) {
  const storage = new MemoryStorage(stored === undefined ? {} : { [PROGRESS_KEY]: stored });
  return { storage, store: new LocalProgressStore(PROGRESS_KEY, () => storage) };
}

const entry = { box: 3, reviewed: '2026-09-04T08:15:30.123Z' };

describe('LocalProgressStore', () => {
  it.each([
    ['missing', undefined],
    ['"null"', 'null'],
    ['broken JSON', '{"a":'],
    ['an array', '[1,2]'],
    ['a number', '42'],
  ])('reads %s as the empty map and the next save replaces it', async (_case, stored) => {
    const { storage, store } = storeWith(stored);
    expect(await store.load()).toEqual({});
    await store.save('2.7 Kreuzprodukt#2', entry);
    expect(JSON.parse(storage.getItem(PROGRESS_KEY)!)).toEqual({ '2.7 Kreuzprodukt#2': entry });
  });

  it('rewrites the whole map, keeps box and reviewed exactly and hands out fresh copies', async () => {
    const { storage, store } = storeWith(JSON.stringify({ 'a#1': { box: 1, reviewed: 'x' } }));
    await store.save('b#2', entry);
    await store.save('a#1', { box: 5, reviewed: 'y' });
    const loaded = await store.load();
    expect(loaded).toEqual({ 'a#1': { box: 5, reviewed: 'y' }, 'b#2': entry });
    loaded['a#1'].box = 2;
    expect((await store.load())['a#1'].box).toBe(5);
    expect(storage.items.size).toBe(1);
  });

  it('removeMany drops only the given keys and ignores unknown ones', async () => {
    const { store } = storeWith(JSON.stringify({ 'a#1': entry, 'b#1': entry, 'c#1': entry }));
    await store.removeMany(['a#1', 'c#1', 'nope#9']);
    expect(await store.load()).toEqual({ 'b#1': entry });
  });

  it('reset leaves the key holding "{}"', async () => {
    const { storage, store } = storeWith(JSON.stringify({ 'a#1': entry }));
    await store.reset();
    expect(storage.getItem(PROGRESS_KEY)).toBe('{}');
  });

  it('rejects a write that the storage refuses, so the caller can tell it was not saved', async () => {
    const { storage, store } = storeWith();
    storage.failWrites = true;
    await expect(store.save('a#1', entry)).rejects.toThrow();
    expect(storage.getItem(PROGRESS_KEY)).toBeNull();
  });
});
