// Drawing one whole script page into the viewer's own canvas (not through the page cache): the
// width is measured when the drawing starts, and leaving the page cancels its render task.
import type { RenderTask } from 'pdfjs-dist';
import { MAX_PIXEL_RATIO } from './clip-render';
import type { PdfDocument } from './pdf-library';

/** The widest the page is shown, in CSS pixels. */
export const MAX_PAGE_CSS_WIDTH = 860;
/** The sheet area's padding on both sides together. */
const SHEET_PADDING = 32;
/** Below this the page would be unreadable anyway; it stays this wide and the area scrolls. */
const MIN_PAGE_CSS_WIDTH = 240;
const ANNOTATIONS_OFF = 0;

export interface PageDrawing {
  /** Resolves when drawn, rejects on failure; never settles after `cancel`. */
  done: Promise<void>;
  cancel(): void;
}

export function pageCssWidth(areaWidth: number): number {
  return Math.max(MIN_PAGE_CSS_WIDTH, Math.min(areaWidth - SHEET_PADDING, MAX_PAGE_CSS_WIDTH));
}

/** Between the window's edges and the sheet area: the dialog's 16 px margins and its border. */
const DIALOG_INSET = 34;

/**
 * The page's CSS width in a window `windowWidth` wide. Measuring the sheet area right after the
 * dialog opened would first restyle everything beneath the now modal dialog, and the page could
 * be asked for only after that; in a window that leaves the page at its widest anyway the area
 * is not measured.
 */
export function pageCssWidthIn(windowWidth: number, measureArea: () => number): number {
  if (windowWidth - DIALOG_INSET - SHEET_PADDING >= MAX_PAGE_CSS_WIDTH) return MAX_PAGE_CSS_WIDTH;
  return pageCssWidth(measureArea());
}

export function drawScriptPage(
  open: () => Promise<PdfDocument>,
  pageNumber: number,
  canvas: HTMLCanvasElement,
  /** The page's CSS width, asked once the page has arrived. */
  cssWidthOf: () => number,
  ratio: number,
): PageDrawing {
  let cancelled = false;
  let task: RenderTask | undefined;
  const run = async () => {
    const page = await (await open()).getPage(pageNumber);
    if (cancelled) return;
    const cssWidth = cssWidthOf();
    const scale = cssWidth / page.getViewport({ scale: 1 }).width;
    const viewport = page.getViewport({ scale: scale * Math.min(ratio, MAX_PIXEL_RATIO) });
    canvas.width = Math.floor(viewport.width);
    canvas.height = Math.floor(viewport.height);
    canvas.style.width = `${cssWidth}px`;
    task = page.render({ canvas, viewport, annotationMode: ANNOTATIONS_OFF });
    await task.promise;
  };
  const never = new Promise<void>(() => undefined);
  const done = run().then(
    () => (cancelled ? never : undefined),
    (failure) => (cancelled ? never : Promise.reject(failure)),
  );
  return {
    done,
    cancel() {
      cancelled = true;
      task?.cancel();
    },
  };
}
