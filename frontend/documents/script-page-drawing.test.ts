import { describe, expect, it, vi } from 'vitest';
import { deferred } from '$lib/stores/testing/deferred';
import type { PdfDocument } from './pdf-library';
import { drawScriptPage, pageCssWidth, pageCssWidthIn } from './script-page-drawing';

/** A document of A4 pages whose rendering finishes when the test says so. */
function fakeDocument() {
  const rendering = deferred<void>();
  const cancel = vi.fn();
  const render = vi.fn(() => ({ promise: rendering.promise, cancel }));
  const pdf = {
    getPage: async () => ({
      getViewport: ({ scale }: { scale: number }) => ({
        width: 595.276 * scale,
        height: 841.89 * scale,
      }),
      render,
    }),
  } as unknown as PdfDocument;
  return { pdf, rendering, render, cancel };
}

const canvas = () => ({ width: 0, height: 0, style: { width: '' } }) as HTMLCanvasElement;
const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('pageCssWidth', () => {
  it.each([
    [1000, 860],
    [892, 860],
    [600, 568],
    [200, 240],
  ])('a sheet area %i px wide shows the page %i px wide', (area, width) => {
    expect(pageCssWidth(area)).toBe(width);
  });
});

describe('pageCssWidthIn', () => {
  it.each([
    [1280, 860, null],
    [926, 860, null],
    [925, 859, 891],
    [390, 324, 356],
  ])(
    'a window %i px wide shows the page %i px wide; the sheet area measured: %s',
    (window, width, area) => {
      const measure = vi.fn(() => area ?? 0);
      expect(pageCssWidthIn(window, measure)).toBe(width);
      expect(measure).toHaveBeenCalledTimes(area === null ? 0 : 1);
    },
  );
});

describe('drawScriptPage', () => {
  it('renders the page at the CSS width times the pixel ratio, capped at 3, without annotations', async () => {
    const { pdf, rendering, render } = fakeDocument();
    const target = canvas();
    const drawing = drawScriptPage(
      async () => pdf,
      5,
      target,
      () => 860,
      4,
    );
    rendering.resolve();
    await drawing.done;
    expect(target.style.width).toBe('860px');
    expect([target.width, target.height]).toEqual([2580, Math.floor((841.89 * 2580) / 595.276)]);
    expect(render).toHaveBeenCalledWith(
      expect.objectContaining({ canvas: target, annotationMode: 0 }),
    );
  });

  it('cancels the render task of a page it has left, and its outcome never arrives', async () => {
    const { pdf, rendering, cancel } = fakeDocument();
    const drawing = drawScriptPage(
      async () => pdf,
      5,
      canvas(),
      () => 860,
      1,
    );
    const settled = vi.fn();
    drawing.done.then(settled, settled);
    await flush();
    drawing.cancel();
    expect(cancel).toHaveBeenCalledTimes(1);
    rendering.reject(
      Object.assign(new Error('Rendering cancelled'), { name: 'RenderingCancelledException' }),
    );
    await flush();
    expect(settled).not.toHaveBeenCalled();
  });

  it('fails when the document cannot be opened', async () => {
    const drawing = drawScriptPage(
      () => Promise.reject(new Error('gone')),
      5,
      canvas(),
      () => 860,
      1,
    );
    await expect(drawing.done).rejects.toThrow('gone');
  });
});
