import { describe, expect, it, vi } from 'vitest';
import type { DocumentId } from './document-descriptors';
import { PAGE_CACHE_ENTRIES, PdfCache, type PageCanvas } from './pdf-cache';
import type { PdfDocument } from './pdf-library';
import { deferred } from '$lib/stores/testing/deferred';

/** A document whose pages are `width` × 1.414 `width` points; counts what is asked of it. */
function fakeDocument(width = 595) {
  const renders: number[] = [];
  const pdf = {
    destroy: vi.fn(async () => undefined),
    getPage: async (page: number) => ({
      getViewport: ({ scale }: { scale: number }) => ({
        width: width * scale,
        height: width * 1.414 * scale,
      }),
      render: () => {
        renders.push(page);
        return { promise: Promise.resolve() };
      },
    }),
  };
  return { pdf: pdf as unknown as PdfDocument, renders, destroy: pdf.destroy };
}

function setup(open?: (bytes: Uint8Array) => Promise<PdfDocument>) {
  const document = fakeDocument();
  const available = new Set<DocumentId>(['skript', 'et']);
  const deps = {
    bytes: vi.fn((id: DocumentId) => (available.has(id) ? Uint8Array.of(1) : null)),
    open: vi.fn(open ?? (async () => document.pdf)),
    createCanvas: (width: number, height: number) => ({ width, height }) as PageCanvas,
  };
  return { cache: new PdfCache(deps), deps, document, available };
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('PdfCache documents', () => {
  it('opens a document once for simultaneous requests', async () => {
    const { cache, deps } = setup();
    const [a, b] = await Promise.all([cache.openDocument('et'), cache.openDocument('et')]);
    expect(a).toBe(b);
    expect(deps.open).toHaveBeenCalledTimes(1);
  });

  it('fails at once without bytes and caches nothing', async () => {
    const { cache, deps, available } = setup();
    available.delete('et');
    await expect(cache.openDocument('et')).rejects.toThrow();
    expect(deps.open).not.toHaveBeenCalled();
    available.add('et');
    await cache.openDocument('et');
    expect(deps.open).toHaveBeenCalledTimes(1);
  });

  it('drops a failed opening, so the next request tries again', async () => {
    const { cache, deps, document } = setup();
    deps.open.mockRejectedValueOnce(new Error('Invalid PDF structure.'));
    await expect(cache.openDocument('et')).rejects.toThrow('Invalid PDF structure.');
    expect(await cache.openDocument('et')).toBe(document.pdf);
    expect(deps.open).toHaveBeenCalledTimes(2);
  });

  it('destroys a forgotten document once its opening has finished', async () => {
    const opening = deferred<PdfDocument>();
    const { cache, deps, document } = setup(() => opening.promise);
    void cache.openDocument('et');
    cache.forgetDocument('et');
    expect(document.destroy).not.toHaveBeenCalled();
    opening.resolve(document.pdf);
    await flush();
    expect(document.destroy).toHaveBeenCalledTimes(1);
    void cache.openDocument('et');
    expect(deps.open).toHaveBeenCalledTimes(2);
  });

  it('keeps the newer opening when a stale one fails after its document was forgotten', async () => {
    const stale = deferred<PdfDocument>();
    const fresh = fakeDocument();
    const { cache, deps } = setup();
    deps.open.mockReturnValueOnce(stale.promise).mockResolvedValueOnce(fresh.pdf);
    const first = cache.openDocument('et');
    cache.forgetDocument('et');
    const second = cache.openDocument('et');
    stale.reject(new Error('Worker was destroyed'));
    await expect(first).rejects.toThrow();
    expect(await cache.openDocument('et')).toBe(await second);
    expect(deps.open).toHaveBeenCalledTimes(2);
  });
});

describe('PdfCache pages', () => {
  it('renders a page once per width and shares it between simultaneous requests', async () => {
    const { cache, document } = setup();
    const [a, b] = await Promise.all([
      cache.renderPageCanvas('et', 4, 582),
      cache.renderPageCanvas('et', 4, 582),
    ]);
    expect(a).toBe(b);
    expect(a.width).toBe(582);
    expect(a.height).toBe(Math.floor(582 * 1.414));
    await cache.renderPageCanvas('et', 4, 1163);
    expect(document.renders).toEqual([4, 4]);
  });

  it('evicts the earliest inserted page beyond 24, whatever was hit since', async () => {
    const { cache, document } = setup();
    for (let page = 1; page <= PAGE_CACHE_ENTRIES; page++)
      await cache.renderPageCanvas('et', page, 100);
    await cache.renderPageCanvas('et', 1, 100);
    await cache.renderPageCanvas('et', 25, 100);
    expect(cache.pageKeys()).toHaveLength(PAGE_CACHE_ENTRIES);
    expect(cache.pageKeys()[0]).toBe('et|2|100');
    await cache.renderPageCanvas('et', 1, 100);
    expect(document.renders.filter((page) => page === 1)).toHaveLength(2);
  });

  it('keeps the rendered pixels within the budget, however few pages that leaves', async () => {
    const { cache } = setup();
    // At a pixel ratio of 3 a wide clip's page is 3186 × 4505 device pixels, 14.4 million.
    for (let page = 1; page <= 6; page++) await cache.renderPageCanvas('et', page, 3186);
    expect(cache.pageKeys()).toEqual(['et|5|3186', 'et|6|3186']);
    // A page larger than the whole budget stays until the next one arrives.
    await cache.renderPageCanvas('et', 7, 6000);
    expect(cache.pageKeys()).toEqual(['et|7|6000']);
  });

  it('forgets the pages of one document only', async () => {
    const { cache } = setup();
    await cache.renderPageCanvas('et', 4, 100);
    await cache.renderPageCanvas('skript', 5, 100);
    await cache.renderPageCanvas('et', 5, 200);
    cache.forgetDocument('et');
    expect(cache.pageKeys()).toEqual(['skript|5|100']);
  });

  it('drops a failed rendering, but not a newer one under the same key', async () => {
    const { cache, deps } = setup();
    const stale = deferred<PdfDocument>();
    deps.open.mockReturnValueOnce(stale.promise);
    const first = cache.renderPageCanvas('et', 4, 100);
    cache.forgetDocument('et');
    const second = cache.renderPageCanvas('et', 4, 100);
    stale.reject(new Error('Worker was destroyed'));
    await expect(first).rejects.toThrow();
    await second;
    expect(cache.pageKeys()).toEqual(['et|4|100']);
    expect(cache.renderPageCanvas('et', 4, 100)).toBe(second);

    deps.open.mockRejectedValueOnce(new Error('gone'));
    cache.forgetDocument('et');
    await expect(cache.renderPageCanvas('et', 4, 100)).rejects.toThrow('gone');
    expect(cache.pageKeys()).toEqual([]);
  });
});
