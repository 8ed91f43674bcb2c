// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { PDFDocumentLoadingTask } from 'pdfjs-dist';
import { loadPdfLibrary, openPdfBytes } from './pdf-library';
import type { PdfLibrary } from './pdfjs-assets';
import { fixturePdf } from './testing/fixture-pdf';

// The Node build of PDF.js, with every loading task and what it was asked to open kept to look
// at afterwards.
type Source = Parameters<PdfLibrary['getDocument']>[0];
const { tasks, sources } = vi.hoisted(() => ({
  tasks: [] as PDFDocumentLoadingTask[],
  sources: [] as Source[],
}));
vi.mock('./pdfjs-assets', async () => {
  const { pdfJsAssets } = await import('./testing/node-pdfjs-assets');
  return {
    pdfJsAssets: {
      ...pdfJsAssets,
      library: async () => {
        const pdfjs = await pdfJsAssets.library();
        return {
          ...pdfjs,
          getDocument: (source: Source) => {
            const task = pdfjs.getDocument(source);
            tasks.push(task);
            sources.push(source);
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

  it('destroys the loading task of an open that fails, so nothing of it stays in the worker', async () => {
    tasks.length = 0;
    await expect(openPdfBytes(new TextEncoder().encode('kein PDF'))).rejects.toThrow();
    expect(tasks).toHaveLength(1);
    expect(tasks[0].destroyed).toBe(true);
  });

  it('opens every document in one worker that outlives the documents destroyed in it', async () => {
    sources.length = 0;
    const bytes = () => fixturePdf({ pages: 2, headings: { 2: '1.1 Mengen' } });
    const [first, second] = await Promise.all([
      openPdfBytes(await bytes()),
      openPdfBytes(await bytes()),
    ]);
    await first.destroy();
    const text = await (await second.getPage(2)).getTextContent();
    expect(text.items.map((item) => ('str' in item ? item.str : '')).join(' ')).toContain('Mengen');
    const third = await openPdfBytes(await bytes());
    expect(third.numPages).toBe(2);
    await Promise.all([second.destroy(), third.destroy()]);

    const workers = new Set(sources.map((source) => (source as { worker?: unknown }).worker));
    expect(workers.size).toBe(1);
    const [shared] = workers as Set<{ destroyed: boolean } | undefined>;
    expect(shared?.destroyed).toBe(false);
  });
});

describe('loadPdfLibrary', () => {
  it('loads the library once and sets the worker it was given', async () => {
    const [first, second] = await Promise.all([loadPdfLibrary(), loadPdfLibrary()]);
    expect(first).toBe(second);
    expect(first.GlobalWorkerOptions.workerSrc).toMatch(/legacy\/build\/pdf\.worker\.mjs$/);
  });
});
