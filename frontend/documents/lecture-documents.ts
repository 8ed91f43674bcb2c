// The app's one document registry and its caches of opened documents and rendered pages, wired
// to each other, to the device's file storage and to PDF.js.
import type { ClipRect } from '$lib/exercises/exercise-catalog';
import { fileStorage } from '$lib/shell/file-storage';
import { CLIP_MARGIN, drawClip, pixelRatio, type ClipTarget } from './clip-render';
import { documentDescriptors, type DocumentId, type PageSize } from './document-descriptors';
import { DocumentRegistry } from './document-registry.svelte';
import { checkEdition } from './edition-check';
import { PdfCache, type PageCanvas } from './pdf-cache';
import { openPdfBytes, type PdfDocument } from './pdf-library';

function createCanvas(width: number, height: number): PageCanvas {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

const pdfCache = new PdfCache({
  bytes: (id) => documentRegistry.bytes(id),
  open: openPdfBytes,
  createCanvas,
});

export const documentRegistry = new DocumentRegistry({
  storage: fileStorage,
  check: (id, bytes) => checkEdition(documentDescriptors[id], bytes),
  forget: (id) => pdfCache.forgetDocument(id),
});

/** The opened document, shared; fails when the registry has no bytes or they cannot be opened. */
export function openDocument(id: DocumentId): Promise<PdfDocument> {
  return pdfCache.openDocument(id);
}

/**
 * Starts opening a document and looking up one of its pages that a view is about to show (the
 * pointer rests on its button, or the button has the focus), so the library, its worker, the
 * parse and the page's lookup run while the student clicks; the view then asks for the page's
 * drawing before the window restyles for the opened dialog. Failures are left to the view that
 * opens the page for real.
 */
export function preparePage(id: DocumentId, page: number): void {
  if (!documentRegistry.ready(id)) return;
  pdfCache
    .openDocument(id)
    .then((pdf) => pdf.getPage(page))
    .catch(() => undefined);
}

export function forgetDocument(id: DocumentId): void {
  pdfCache.forgetDocument(id);
}

export function renderPageCanvas(id: DocumentId, page: number, pixelWidth: number) {
  return pdfCache.renderPageCanvas(id, page, pixelWidth);
}

/** Draws one clip at the display's pixel ratio, `cssWidth` CSS pixels wide. */
export function renderClip(
  target: ClipTarget,
  id: DocumentId,
  rect: ClipRect,
  size: PageSize,
  cssWidth: number,
  margin = CLIP_MARGIN,
): Promise<void> {
  return drawClip(renderPageCanvas, target, id, rect, size, cssWidth, pixelRatio(), margin);
}
