// Runs inside the real window for benchmarks/documents.mjs: makes the fixture PDFs there (so no
// large file crosses WebDriver) and times clip drawing with the app's own page cache and clip
// code over PDF.js, using the worker script the app serves.
import * as pdfjs from 'pdfjs-dist';
import { drawClip, type ClipTarget } from '../frontend/documents/clip-render';
import { PdfCache } from '../frontend/documents/pdf-cache';
import { installStreamIteration } from '../frontend/documents/stream-iteration';
import { editionFixture } from '../frontend/documents/testing/fixture-pdf';
import { a4PageSize } from '../frontend/exercises/sheet';
import type { ClipRect } from '../frontend/exercises/types';

declare global {
  interface Window {
    benchFixtures?: Record<string, Uint8Array>;
  }
}

/** The two documents as the benchmark imports them: the sheet at 5 MB, the script at 50 MB. */
export async function makeFixtures(): Promise<Record<string, number>> {
  window.benchFixtures = {
    et: await editionFixture('et', { padBytes: 5_000_000 }),
    skript: await editionFixture('skript', { padBytes: 50_000_000 }),
  };
  return Object.fromEntries(Object.entries(window.benchFixtures).map(([k, v]) => [k, v.length]));
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[values.length >> 1];

/**
 * Draws one clip `runs` times into a fresh cache (cold: open, render the page, cut; the worker
 * is already running) and then `runs` times again from the warm cache (cut only), at the given
 * ratio and CSS width.
 */
export async function clipTimes(
  workerSrc: string,
  rect: ClipRect,
  cssWidth: number,
  ratio: number,
  runs: number,
) {
  installStreamIteration();
  pdfjs.GlobalWorkerOptions.workerSrc = workerSrc;
  const bytes = window.benchFixtures!.et;
  // As in the app, every document is opened in one running worker.
  const worker = new pdfjs.PDFWorker({ verbosity: 0 });
  await worker.promise;
  const newCache = () =>
    new PdfCache({
      bytes: () => bytes.slice(),
      open: (data) => pdfjs.getDocument({ data, worker, verbosity: 0 }).promise,
      createCanvas: (width, height) =>
        Object.assign(document.createElement('canvas'), { width, height }),
    });
  const target = document.createElement('canvas') as ClipTarget;
  const time = async (cache: PdfCache) => {
    const start = performance.now();
    await drawClip(
      cache.renderPageCanvas.bind(cache),
      target,
      'et',
      rect,
      a4PageSize,
      cssWidth,
      ratio,
    );
    return performance.now() - start;
  };
  const cold: number[] = [];
  let cache = newCache();
  for (let i = 0; i < runs; i++) {
    cache.forgetDocument('et');
    cache = newCache();
    cold.push(await time(cache));
  }
  const warm: number[] = [];
  for (let i = 0; i < runs; i++) warm.push(await time(cache));
  cache.forgetDocument('et');
  worker.destroy();
  return { cold: median(cold), warm: median(warm), width: target.width, height: target.height };
}
