// Opening PDFs with PDF.js. The library (a large module with a worker) is loaded on the first
// open, never at start, and the one loading promise is shared, also when it failed: then every
// open fails until the page is loaded again.
import type { PDFDocumentProxy } from 'pdfjs-dist';
import { pdfJsAssets, type PdfLibrary } from './pdfjs-assets';
import { installStreamIteration } from './stream-iteration';

export type PdfDocument = PDFDocumentProxy;

/** PDF.js logs errors only. */
const ERRORS_ONLY = 0;

let library: Promise<PdfLibrary> | undefined;

export function loadPdfLibrary(): Promise<PdfLibrary> {
  installStreamIteration();
  library ??= Promise.all([pdfJsAssets.library(), pdfJsAssets.workerSrc()]).then(
    ([pdfjs, workerSrc]) => {
      pdfjs.GlobalWorkerOptions.workerSrc = workerSrc;
      return pdfjs;
    },
  );
  return library;
}

/**
 * Opens a PDF from bytes, which the library takes over (callers pass a copy). A failed open
 * destroys its loading task, so no worker outlives it.
 */
export async function openPdfBytes(bytes: Uint8Array): Promise<PdfDocument> {
  const pdfjs = await loadPdfLibrary();
  const task = pdfjs.getDocument({
    data: bytes,
    standardFontDataUrl: pdfJsAssets.standardFontDataUrl(),
    wasmUrl: pdfJsAssets.wasmUrl(),
    verbosity: ERRORS_ONLY,
  });
  try {
    return await task.promise;
  } catch (failure) {
    await task.destroy().catch(() => undefined);
    throw failure;
  }
}
