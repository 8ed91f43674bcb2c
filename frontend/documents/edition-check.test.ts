// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { documentDescriptors, type DocumentDescriptor } from './document-descriptors';
import { checkEdition, pageText, pagesText } from './edition-check';
import type { PdfDocument } from './pdf-library';
import { editionFixture, fixturePdf } from './testing/fixture-pdf';

vi.mock('./pdfjs-assets', () => import('./testing/node-pdfjs-assets'));

// Every document opened, to see that each is destroyed again, and pages on which PDF.js is made
// to fail: it repairs most damage by itself, so no fixture file reliably has such a page.
const { opened, brokenPages } = vi.hoisted(() => ({
  opened: [] as PdfDocument[],
  brokenPages: new Set<number>(),
}));
vi.mock('./pdf-library', async (importOriginal) => {
  const library = await importOriginal<typeof import('./pdf-library')>();
  return {
    ...library,
    openPdfBytes: async (bytes: Uint8Array) => {
      const pdf = await library.openPdfBytes(bytes);
      const getPage = pdf.getPage.bind(pdf);
      pdf.getPage = (n) =>
        brokenPages.has(n) ? Promise.reject(new Error('bad XRef entry')) : getPage(n);
      opened.push(pdf);
      return pdf;
    },
  };
});

const { skript, et } = documentDescriptors;
const FINGERPRINT = '0123456789abcdef0123456789abcdef';
const measured = (descriptor: DocumentDescriptor): DocumentDescriptor => ({
  ...descriptor,
  fingerprint: FINGERPRINT,
});

const text = (value: string) => new TextEncoder().encode(value);

describe('checkEdition', () => {
  it.each<[string, DocumentDescriptor, () => Promise<Uint8Array>, object]>([
    [
      'a fingerprint match decides before any page is read',
      measured(et),
      () => fixturePdf({ pages: 172, fingerprint: FINGERPRINT }),
      { ok: true },
    ],
    [
      'a copy saved again passes on its markers',
      measured(et),
      () => editionFixture('et', { fingerprint: 'ffffffffffffffffffffffffffffffff' }),
      { ok: true, note: 'Die Datei wurde verändert gespeichert, der Inhalt passt aber.' },
    ],
    [
      'with no measured fingerprint the markers decide',
      skript,
      () => editionFixture('skript'),
      { ok: true, note: 'Die Datei wurde verändert gespeichert, der Inhalt passt aber.' },
    ],
    [
      'the exercise sheet offered as the script has the wrong page count',
      skript,
      () => editionFixture('et'),
      {
        ok: false,
        reason:
          'Diese Datei hat 172 Seiten, erwartet ist die Fassung mit 154 Seiten (Stand 04.09.2026).' +
          ' Die Seitenverweise und Ausschnitte passen nur zu dieser Fassung.',
      },
    ],
    [
      'one page reads in the singular',
      et,
      () => fixturePdf({ pages: 1 }),
      {
        ok: false,
        reason:
          'Diese Datei hat 1 Seite, erwartet ist die Fassung mit 172 Seiten (Stand 04.09.2026).' +
          ' Die Seitenverweise und Ausschnitte passen nur zu dieser Fassung.',
      },
    ],
    [
      'another document of the right length',
      et,
      () => fixturePdf({ pages: 172, headings: { 4: 'Kapitel 1', 42: 'Kapitel 2' } }),
      {
        ok: false,
        reason:
          'Diese Datei hat zwar 172 Seiten, ist aber eine andere Fassung (Stand 04.09.2026 erwartet).',
      },
    ],
    [
      'the second marker missing',
      skript,
      () => fixturePdf({ pages: 154, headings: { 5: '1.1 Mengen', 92: '6.2 Ableitungsregeln' } }),
      {
        ok: false,
        reason:
          'Diese Datei hat zwar 154 Seiten, ist aber eine andere Fassung (Stand 04.09.2026 erwartet).',
      },
    ],
    [
      'not a PDF',
      et,
      async () => text('Hallo, ich bin ein Text.'),
      { ok: false, reason: 'Das ist keine lesbare PDF-Datei.' },
    ],
    [
      'an empty file',
      et,
      async () => new Uint8Array(0),
      { ok: false, reason: 'Das ist keine lesbare PDF-Datei.' },
    ],
    [
      'a marker page that cannot be read',
      et,
      async () => {
        brokenPages.add(42);
        return editionFixture('et');
      },
      {
        ok: false,
        reason:
          'Diese Datei hat zwar 172 Seiten, aber Seite 42 lässt sich nicht lesen. Die Datei ist wohl beschädigt.',
      },
    ],
    [
      'the exercise sheet reprinted on Letter paper',
      et,
      () => editionFixture('et', { size: [612, 792] }),
      {
        ok: false,
        reason:
          'Diese Datei hat zwar 172 Seiten, aber nicht das A4-Format der erwarteten Fassung' +
          ' (Stand 04.09.2026). Die Ausschnitte der Aufgaben passen nur zu dieser Fassung.',
      },
    ],
    [
      'the script may come on any paper size',
      skript,
      () => editionFixture('skript', { size: [612, 792] }),
      { ok: true, note: 'Die Datei wurde verändert gespeichert, der Inhalt passt aber.' },
    ],
  ])('%s', async (_, descriptor, bytes, expected) => {
    opened.length = 0;
    brokenPages.clear();
    const input = await bytes();
    const copy = input.slice();
    expect(await checkEdition(descriptor, input)).toEqual(expected);
    // The caller's bytes stay usable, and every document opened for the check is gone again.
    expect(input).toEqual(copy);
    expect(opened.every((pdf) => pdf.loadingTask.destroyed)).toBe(true);
  });

  it('accepts a heading that PDF.js splits into items, or that stands in a longer line', async () => {
    const split = await fixturePdf({
      pages: 172,
      headings: { 4: '1.1    Mengen und Zahlen', 42: 'Aufgabe 2.1 Mengen' },
    });
    expect(await checkEdition(et, split)).toEqual({ ok: true, note: expect.any(String) });
  });
});

describe('pageText', () => {
  it('joins text items with blanks, collapses white space and skips marked content', () => {
    const items = [
      { str: '1.1' },
      { type: 'beginMarkedContent' },
      { str: 'Mengen\n' },
      { str: ' und' },
    ];
    expect(pageText(items)).toBe('1.1 Mengen und');
  });
});

describe('pagesText', () => {
  it.each([
    [0, '0 Seiten'],
    [1, '1 Seite'],
    [2, '2 Seiten'],
    [154, '154 Seiten'],
  ])('%i → %s', (count, expected) => expect(pagesText(count)).toBe(expected));
});
