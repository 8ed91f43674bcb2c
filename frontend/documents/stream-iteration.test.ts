import { describe, expect, it, vi } from 'vitest';
import { installStreamIteration } from './stream-iteration';

/** A stream prototype as WebKit has it: readers, but no async iteration. */
function webKitLikeStream(chunks: number[]) {
  const cancel = vi.fn(async () => undefined);
  const releaseLock = vi.fn();
  const prototype = {
    getReader() {
      let next = 0;
      return {
        read: async () =>
          next < chunks.length
            ? { done: false, value: chunks[next++] }
            : { done: true, value: undefined },
        cancel,
        releaseLock,
      };
    },
  };
  return { prototype, stream: Object.create(prototype), cancel, releaseLock };
}

describe('installStreamIteration', () => {
  it('lets `for await` read every chunk of a stream that lacks it, then releases the reader', async () => {
    const { prototype, stream, cancel, releaseLock } = webKitLikeStream([1, 2, 3]);
    installStreamIteration(prototype);
    const seen: number[] = [];
    for await (const chunk of stream as AsyncIterable<number>) seen.push(chunk);
    expect(seen).toEqual([1, 2, 3]);
    expect(cancel).not.toHaveBeenCalled();
    expect(releaseLock).toHaveBeenCalledTimes(1);
  });

  it('cancels the stream when the loop is left early', async () => {
    const { prototype, stream, cancel, releaseLock } = webKitLikeStream([1, 2, 3]);
    installStreamIteration(prototype);
    for await (const chunk of stream as AsyncIterable<number>) if (chunk === 2) break;
    expect(cancel).toHaveBeenCalledTimes(1);
    expect(releaseLock).toHaveBeenCalledTimes(1);
  });

  it('keeps the iteration a browser already has', () => {
    const own = ReadableStream.prototype[Symbol.asyncIterator];
    installStreamIteration();
    expect(ReadableStream.prototype[Symbol.asyncIterator]).toBe(own);
  });
});
