import { describe, expect, it } from 'vitest';
import { KeyedQueue } from './keyed-queue';
import { deferred } from './testing/deferred';

describe('KeyedQueue', () => {
  it('lands the writes of one key in order, even when the first is the slowest', async () => {
    const queue = new KeyedQueue();
    const landed: string[] = [];
    const slow = deferred();
    const first = queue.run('k', async () => {
      await slow.promise;
      landed.push('Nochmal');
    });
    const second = queue.run('k', async () => {
      landed.push('Gewusst');
    });
    await Promise.resolve();
    expect(landed).toEqual([]);
    slow.resolve();
    await Promise.all([first, second]);
    expect(landed).toEqual(['Nochmal', 'Gewusst']);
  });

  it('lets other keys pass and goes on after a failure, which only its own caller sees', async () => {
    const queue = new KeyedQueue();
    const landed: string[] = [];
    const slow = deferred();
    const failing = queue.run('a', async () => {
      await slow.promise;
      throw new Error('offline');
    });
    const after = queue.run('a', async () => void landed.push('a2'));
    await queue.run('b', async () => void landed.push('b1'));
    expect(landed).toEqual(['b1']);
    slow.resolve();
    await expect(failing).rejects.toThrow('offline');
    await after;
    expect(landed).toEqual(['b1', 'a2']);
  });
});
