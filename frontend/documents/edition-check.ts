// Is this file the edition that the page references and the clip rectangles were measured on?
// The file is opened once; a fingerprint match ends the check before any page is read,
// otherwise the marker headings decide, and the opened document is always destroyed.
import type { DocumentDescriptor, PageSize } from './document-descriptors';
import { openPdfBytes, type PdfDocument } from './pdf-library';

export type ImportResult = { ok: true; note?: string } | { ok: false; reason: string };

/** How far a marker page may differ from the expected size, in points. */
const PAGE_SIZE_TOLERANCE = 1;

export const NOT_A_PDF = 'Das ist keine lesbare PDF-Datei.';
export const SAVED_AGAIN = 'Die Datei wurde verändert gespeichert, der Inhalt passt aber.';

/** "1 Seite", "154 Seiten". */
export function pagesText(count: number): string {
  return `${count} ${count === 1 ? 'Seite' : 'Seiten'}`;
}

export function wrongPageCount(descriptor: DocumentDescriptor, count: number): string {
  return (
    `Diese Datei hat ${pagesText(count)}, erwartet ist die Fassung mit ${pagesText(descriptor.pages)}` +
    ` (Stand ${descriptor.stand}). Die Seitenverweise und Ausschnitte passen nur zu dieser Fassung.`
  );
}

export function otherEdition(descriptor: DocumentDescriptor): string {
  return (
    `Diese Datei hat zwar ${pagesText(descriptor.pages)}, ist aber eine andere Fassung` +
    ` (Stand ${descriptor.stand} erwartet).`
  );
}

export function otherPaperSize(descriptor: DocumentDescriptor): string {
  return (
    `Diese Datei hat zwar ${pagesText(descriptor.pages)}, aber nicht das A4-Format der erwarteten` +
    ` Fassung (Stand ${descriptor.stand}). Die Ausschnitte der Aufgaben passen nur zu dieser Fassung.`
  );
}

export function unreadablePage(descriptor: DocumentDescriptor, page: number): string {
  return (
    `Diese Datei hat zwar ${pagesText(descriptor.pages)}, aber Seite ${page} lässt sich nicht` +
    ' lesen. Die Datei ist wohl beschädigt.'
  );
}

/** All text items joined with one blank, every run of white space collapsed to one blank. */
export function pageText(items: readonly object[]): string {
  return items
    .map((item) => ('str' in item && typeof item.str === 'string' ? item.str : null))
    .filter((text) => text !== null)
    .join(' ')
    .replace(/\s+/g, ' ');
}

function hasSize(size: PageSize, { width, height }: { width: number; height: number }): boolean {
  return (
    Math.abs(width - size.w) <= PAGE_SIZE_TOLERANCE &&
    Math.abs(height - size.h) <= PAGE_SIZE_TOLERANCE
  );
}

async function checkMarkers(
  descriptor: DocumentDescriptor,
  pdf: PdfDocument,
): Promise<ImportResult> {
  for (const marker of descriptor.markers) {
    let text: string;
    try {
      const page = await pdf.getPage(marker.page);
      if (
        descriptor.markerPageSize &&
        !hasSize(descriptor.markerPageSize, page.getViewport({ scale: 1 }))
      ) {
        return { ok: false, reason: otherPaperSize(descriptor) };
      }
      text = pageText((await page.getTextContent()).items);
    } catch {
      return { ok: false, reason: unreadablePage(descriptor, marker.page) };
    }
    if (!text.includes(marker.text)) return { ok: false, reason: otherEdition(descriptor) };
  }
  return { ok: true, note: SAVED_AGAIN };
}

export async function checkEdition(
  descriptor: DocumentDescriptor,
  bytes: Uint8Array,
): Promise<ImportResult> {
  let pdf: PdfDocument;
  try {
    pdf = await openPdfBytes(bytes.slice());
  } catch {
    return { ok: false, reason: NOT_A_PDF };
  }
  try {
    if (pdf.numPages !== descriptor.pages) {
      return { ok: false, reason: wrongPageCount(descriptor, pdf.numPages) };
    }
    if (descriptor.fingerprint !== null && pdf.fingerprints[0] === descriptor.fingerprint) {
      return { ok: true };
    }
    return await checkMarkers(descriptor, pdf);
  } finally {
    await pdf.destroy().catch(() => undefined);
  }
}
