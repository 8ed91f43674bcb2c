// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { PDFDocumentLoadingTask } from 'pdfjs-dist';
import { loadPdfLibrary, openPdfBytes } from './pdf-library';
import { fixturePdf } from './testing/fixture-pdf';

// The Node build of PDF.js, with every loading task kept to look at afterwards.
const tasks = vi.hoisted(() => [] as PDFDocumentLoadingTask[]);
vi.mock('./pdfjs-assets', async () => {
  const { pdfJsAssets } = await import('./testing/node-pdfjs-assets');
  return {
    pdfJsAssets: {
      ...pdfJsAssets,
      library: async () => {
        const pdfjs = await pdfJsAssets.library();
        return {
          ...pdfjs,
          getDocument: (source: Parameters<typeof pdfjs.getDocument>[0]) => {
            const task = pdfjs.getDocument(source);
            tasks.push(task);
            return task;
          },
        };
      },
    },
  };
});

describe('openPdfBytes', () => {
  it('opens a PDF from bytes and reports its pages and first fingerprint', async () => {
    const pdf = await openPdfBytes(
      await fixturePdf({ pages: 3, fingerprint: '00112233445566778899aabbccddeeff' }),
    );
    expect(pdf.numPages).toBe(3);
    expect(pdf.fingerprints[0]).toBe('00112233445566778899aabbccddeeff');
    await pdf.destroy();
  });

  it('destroys the loading task of an open that fails, so no worker is left behind', async () => {
    tasks.length = 0;
    await expect(openPdfBytes(new TextEncoder().encode('kein PDF'))).rejects.toThrow();
    expect(tasks).toHaveLength(1);
    expect(tasks[0].destroyed).toBe(true);
  });
});

describe('loadPdfLibrary', () => {
  it('loads the library once and sets the worker it was given', async () => {
    const [first, second] = await Promise.all([loadPdfLibrary(), loadPdfLibrary()]);
    expect(first).toBe(second);
    expect(first.GlobalWorkerOptions.workerSrc).toMatch(/legacy\/build\/pdf\.worker\.mjs$/);
  });
});
