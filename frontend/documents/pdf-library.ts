// Opening PDFs with PDF.js. The library (a large module with a worker) is loaded when first
// needed (the first open, or a view about to open a document), never at start, and the one
// loading promise is shared, also when it failed: then every open fails until the page is
// loaded again.
import type { PDFDocumentProxy, PDFWorker } from 'pdfjs-dist';
import { pdfJsAssets, type PdfLibrary } from './pdfjs-assets';
import { installStreamIteration } from './stream-iteration';

export type PdfDocument = PDFDocumentProxy;

/** PDF.js logs errors only. */
const ERRORS_ONLY = 0;

let library: Promise<PdfLibrary> | undefined;
let worker: Promise<PDFWorker> | undefined;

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
 * The one worker every document is parsed in. PDF.js would start a worker per document (tens
 * of milliseconds each, for every check and every opening); a document given this one leaves
 * it running when it is destroyed. Its script loads beside the library's module, not after it.
 */
function sharedWorker(): Promise<PDFWorker> {
  worker ??= (async () => {
    const port = pdfJsAssets.workerSrc().then(pdfJsAssets.worker);
    const [pdfjs, started] = await Promise.all([
      loadPdfLibrary().catch(async (failure: unknown) => {
        (await port.catch(() => null))?.terminate();
        throw failure;
      }),
      port,
    ]);
    return pdfjs.PDFWorker.create({ port: started ?? undefined, verbosity: ERRORS_ONLY });
  })();
  return worker;
}

/**
 * Opens a PDF from bytes, which the library takes over (callers pass a copy). A failed open
 * destroys its loading task, so nothing of it stays in the worker.
 */
export async function openPdfBytes(bytes: Uint8Array): Promise<PdfDocument> {
  const [pdfjs, shared] = await Promise.all([loadPdfLibrary(), sharedWorker()]);
  const task = pdfjs.getDocument({
    data: bytes,
    worker: shared,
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
