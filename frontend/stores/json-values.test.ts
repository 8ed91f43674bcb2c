import { describe, expect, it } from 'vitest';
import { isPlainObject } from './device-storage';
import { JsonValues } from './json-values';
import { LocalProgressStore, PROGRESS_KEY } from './local-progress-store';
import { MemoryStorage } from './testing/memory-storage';

/** A memory storage that counts its writes. */
function counted(initial: Record<string, string> = {}) {
  const storage = new MemoryStorage(initial);
  let writes = 0;
  const setItem = storage.setItem.bind(storage);
  storage.setItem = (key, value) => {
    writes++;
    setItem(key, value);
  };
  return { storage, writes: () => writes };
}

const empty = (): Record<string, unknown> => ({});

describe('JsonValues', () => {
  it('without a batch, reads and writes go straight to the storage', () => {
    const { storage, writes } = counted({ k: '{"a":1}' });
    const values = new JsonValues(() => storage);
    const value = values.read('k', isPlainObject, empty);
    value.b = 2;
    expect(values.read('k', isPlainObject, empty)).toEqual({ a: 1 });
    values.write('k', value);
    expect(storage.getItem('k')).toBe('{"a":1,"b":2}');
    expect(writes()).toBe(1);
  });

  it('in a batch, holds the changes and stores each changed value once at the end', async () => {
    const { storage, writes } = counted();
    const store = new LocalProgressStore(PROGRESS_KEY, () => storage);
    await store.batch(async () => {
      for (let i = 0; i < 50; i++) await store.save(`k${i}`, { box: 1, reviewed: 't' });
      const seen = await store.load();
      seen.fremd = { box: 5, reviewed: 't' };
      expect(Object.keys(await store.load())).toHaveLength(50);
      expect(storage.getItem(PROGRESS_KEY)).toBeNull();
    });
    expect(writes()).toBe(1);
    expect(Object.keys(JSON.parse(storage.getItem(PROGRESS_KEY)!))).toHaveLength(50);
  });

  it('stores what was changed when the work fails, and joins a batch inside a batch', async () => {
    const { storage, writes } = counted();
    const values = new JsonValues(() => storage);
    await expect(
      values.batch(async () => {
        values.write('a', { n: 1 });
        await values.batch(async () => values.write('b', { n: 2 }));
        expect(writes()).toBe(0);
        throw new Error('mittendrin');
      }),
    ).rejects.toThrow('mittendrin');
    expect([storage.getItem('a'), storage.getItem('b')]).toEqual(['{"n":1}', '{"n":2}']);
  });

  it('rejects when the storage refuses the values at the end', async () => {
    const { storage } = counted();
    storage.failWrites = true;
    const values = new JsonValues(() => storage);
    await expect(values.batch(async () => values.write('a', {}))).rejects.toThrow('quota');
  });
});
