// PDF.js reads page text with `for await` over a ReadableStream. WebKit (Safari, and WebKitGTK
// 2.50 in the desktop window) cannot iterate streams that way, so there the page gets the
// standard behaviour added before the library loads. Browsers that have it keep their own.

interface StreamLike<T> {
  getReader(): ReadableStreamDefaultReader<T>;
}

/** The stream's chunks in order; leaving the loop early cancels the stream, as the standard does. */
export async function* streamChunks<T>(stream: StreamLike<T>): AsyncGenerator<T, void, undefined> {
  const reader = stream.getReader();
  let finished = false;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) {
        finished = true;
        return;
      }
      yield value;
    }
  } finally {
    if (!finished) await reader.cancel().catch(() => undefined);
    reader.releaseLock();
  }
}

export function installStreamIteration(
  prototype: object = globalThis.ReadableStream?.prototype,
): void {
  if (!prototype || Symbol.asyncIterator in prototype) return;
  Object.defineProperty(prototype, Symbol.asyncIterator, {
    configurable: true,
    writable: true,
    value(this: StreamLike<unknown>) {
      return streamChunks(this);
    },
  });
}
