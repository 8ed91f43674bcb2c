// PDF.js for tests in Node: the legacy build (the only one that loads there), with its worker
// run in the test's own thread and @napi-rs/canvas (the copy PDF.js resolves) for canvases.
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import type { PdfLibrary } from '../pdfjs-assets';

const require = createRequire(import.meta.url);
const root = dirname(require.resolve('pdfjs-dist/package.json'));

declare global {
  var pdfjsWorker: unknown;
}

export const pdfJsAssets = {
  library: async (): Promise<PdfLibrary> => {
    // Found there, the worker's handler runs in this thread instead of a worker of its own.
    globalThis.pdfjsWorker ??= await import('pdfjs-dist/legacy/build/pdf.worker.mjs');
    return (await import('pdfjs-dist/legacy/build/pdf.mjs')) as unknown as PdfLibrary;
  },
  workerSrc: async (): Promise<string> =>
    pathToFileURL(join(root, 'legacy/build/pdf.worker.mjs')).href,
  worker: async (): Promise<Worker | null> => null,
  standardFontDataUrl: (): string => join(root, 'standard_fonts') + '/',
  wasmUrl: (): string => join(root, 'wasm') + '/',
};

interface NodeCanvasModule {
  createCanvas(width: number, height: number): HTMLCanvasElement;
}

/** A canvas of the same canvas library PDF.js draws with in Node (paths do not mix between copies). */
export function createNodeCanvas(width: number, height: number): HTMLCanvasElement {
  const canvas = createRequire(join(root, 'package.json'))('@napi-rs/canvas') as NodeCanvasModule;
  return canvas.createCanvas(width, height);
}
