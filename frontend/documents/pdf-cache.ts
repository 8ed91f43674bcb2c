// Opened documents and rendered pages, shared by every view. Both caches hold pending promises,
// so simultaneous requests for one document, or one page at one width, share one opening or
// one rendering; a failed entry leaves, so the next request starts afresh.
import type { DocumentId } from './document-descriptors';
import type { PdfDocument } from './pdf-library';

/** A canvas the page was rendered into; only its size and its pixels are used. */
export type PageCanvas = HTMLCanvasElement;

/** Pages rendered at most; a new width (a resized window) renders pages anew under new keys. */
export const PAGE_CACHE_ENTRIES = 24;
/**
 * Pixels of all rendered pages together, about 160 MB of RGBA: at a pixel ratio of 3 a page
 * for a wide clip has over 20 million pixels, and 24 of them would take gigabytes.
 */
export const PAGE_CACHE_PIXELS = 40_000_000;

/** PDF.js's annotation mode that draws no annotations, so the student's own notes stay hidden. */
const ANNOTATIONS_OFF = 0;

export interface PdfCacheDependencies {
  /** A fresh copy of the document's bytes, or null when the registry has none. */
  bytes: (id: DocumentId) => Uint8Array | null;
  open: (bytes: Uint8Array) => Promise<PdfDocument>;
  createCanvas: (width: number, height: number) => PageCanvas;
}

interface PageEntry {
  id: DocumentId;
  rendering: Promise<PageCanvas>;
  /** Known once the rendering has finished. */
  pixels: number;
}

export class PdfCache {
  readonly #deps: PdfCacheDependencies;
  readonly #documents = new Map<DocumentId, Promise<PdfDocument>>();
  /** In insertion order, which is the order of eviction; a hit does not renew an entry. */
  readonly #pages = new Map<string, PageEntry>();

  constructor(deps: PdfCacheDependencies) {
    this.#deps = deps;
  }

  openDocument(id: DocumentId): Promise<PdfDocument> {
    const cached = this.#documents.get(id);
    if (cached) return cached;
    const bytes = this.#deps.bytes(id);
    if (!bytes) return Promise.reject(new Error(`document ${id} is not available`));
    const opening = this.#deps.open(bytes);
    this.#documents.set(id, opening);
    opening.catch(() => {
      // An opening that was forgotten meanwhile must not take a newer one with it.
      if (this.#documents.get(id) === opening) this.#documents.delete(id);
    });
    return opening;
  }

  /** Drops the id's opened document (destroyed once its opening has finished) and its pages. */
  forgetDocument(id: DocumentId): void {
    const opening = this.#documents.get(id);
    if (opening) {
      this.#documents.delete(id);
      opening.then((pdf) => pdf.destroy()).catch(() => undefined);
    }
    for (const [key, entry] of this.#pages) {
      if (entry.id === id) this.#pages.delete(key);
    }
  }

  /** The whole page at that width in device pixels. */
  renderPageCanvas(id: DocumentId, page: number, pixelWidth: number): Promise<PageCanvas> {
    const key = `${id}|${page}|${pixelWidth}`;
    const cached = this.#pages.get(key);
    if (cached) return cached.rendering;
    const entry: PageEntry = { id, rendering: this.#render(id, page, pixelWidth), pixels: 0 };
    this.#pages.set(key, entry);
    entry.rendering.then(
      (canvas) => {
        entry.pixels = canvas.width * canvas.height;
        this.#trim(entry);
      },
      () => {
        if (this.#pages.get(key) === entry) this.#pages.delete(key);
      },
    );
    this.#trim(entry);
    return entry.rendering;
  }

  /** Keys in the page cache, oldest first (for tests and benchmarks). */
  pageKeys(): string[] {
    return [...this.#pages.keys()];
  }

  async #render(id: DocumentId, page: number, pixelWidth: number): Promise<PageCanvas> {
    const pdf = await this.openDocument(id);
    const pdfPage = await pdf.getPage(page);
    const scale = pixelWidth / pdfPage.getViewport({ scale: 1 }).width;
    const viewport = pdfPage.getViewport({ scale });
    const canvas = this.#deps.createCanvas(Math.floor(viewport.width), Math.floor(viewport.height));
    await pdfPage.render({ canvas, viewport, annotationMode: ANNOTATIONS_OFF }).promise;
    return canvas;
  }

  /** Evicts the oldest pages beyond the entry limit or the pixel budget, never `keep` itself. */
  #trim(keep: PageEntry): void {
    let pixels = 0;
    for (const entry of this.#pages.values()) pixels += entry.pixels;
    for (const [key, entry] of this.#pages) {
      if (this.#pages.size <= PAGE_CACHE_ENTRIES && pixels <= PAGE_CACHE_PIXELS) break;
      if (entry === keep) continue;
      this.#pages.delete(key);
      pixels -= entry.pixels;
    }
  }
}
