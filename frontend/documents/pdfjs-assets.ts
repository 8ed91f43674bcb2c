// Where PDF.js comes from in the app: the library module and its worker script from the build's
// assets, its standard fonts and image decoders from the copies under "vendor/pdfjs". Nothing is
// fetched from elsewhere. Tests in Node swap this module for the library's Node build.
import { asset } from '$app/paths';

export type PdfLibrary = typeof import('pdfjs-dist');

/** The folder of a served file, with its trailing "/": PDF.js appends file names to it. */
export function folderOf(fileAddress: string): string {
  return fileAddress.slice(0, fileAddress.lastIndexOf('/') + 1);
}

/**
 * Starts the worker script as a module worker; resolves once the worker has announced itself
 * (PDF.js's worker posts a message as soon as its script has run), fails when it cannot load.
 */
function startWorker(src: string): Promise<Worker> {
  return new Promise((resolve, reject) => {
    const worker = new Worker(src, { type: 'module' });
    const listening = new AbortController();
    worker.addEventListener(
      'message',
      () => {
        listening.abort();
        resolve(worker);
      },
      { signal: listening.signal },
    );
    worker.addEventListener(
      'error',
      () => {
        listening.abort();
        worker.terminate();
        reject(new Error('the PDF.js worker did not start'));
      },
      { signal: listening.signal },
    );
  });
}

export const pdfJsAssets = {
  library: (): Promise<PdfLibrary> => import('pdfjs-dist'),
  workerSrc: async (): Promise<string> =>
    (await import('pdfjs-dist/build/pdf.worker.min.mjs?url')).default,
  /** The worker documents are parsed in; none where PDF.js runs its handler in this thread. */
  worker: (src: string): Promise<Worker | null> => startWorker(src),
  // Each folder is named through one of its files, so it resolves under the relative base.
  standardFontDataUrl: (): string => folderOf(asset('/vendor/pdfjs/standard_fonts/FoxitSerif.pfb')),
  wasmUrl: (): string => folderOf(asset('/vendor/pdfjs/wasm/openjpeg.wasm')),
};
