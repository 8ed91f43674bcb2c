// Lecture PDFs made for tests: pages of the expected count and size, the marker headings as
// real text, and black bars in place of text lines, so that pixels and edges are predictable.
import { PDFDocument, PDFHexString, StandardFonts, rgb } from 'pdf-lib';
import { documentDescriptors, type DocumentId } from '../document-descriptors';

/** A horizontal black bar across the text column, edges in points above the page's bottom. */
export type Bar = readonly [top: number, bottom: number];

export interface FixtureOptions {
  pages: number;
  /** Width and height in points; A4 when left out. */
  size?: readonly [number, number];
  /** Text per 1-based page, set near the top like a section heading. */
  headings?: Readonly<Record<number, string>>;
  /** Bars per 1-based page; every page without an entry gets `lines`. */
  bars?: Readonly<Record<number, readonly Bar[]>>;
  /** Text lines as bars on every page not named in `bars`. */
  lines?: boolean;
  /** A small label at the foot of each page, e.g. its printed number; none when left out. */
  footer?: (page: number) => string;
  /** 32 hex digits, written as the file's first identifier (its first fingerprint). */
  fingerprint?: string;
  /** Grows the file by about this many bytes of incompressible data. */
  padBytes?: number;
}

export const A4: readonly [number, number] = [595.276, 841.89];
/** Left and right edge of the bars: the text column the clips span (52 pt margins). */
const COLUMN: readonly [number, number] = [52, A4[0] - 52];

/** Text-like lines: 8 pt bars every 14 pt from the top margin down to the foot. */
export function textLines(from = 780, to = 60): Bar[] {
  const lines: Bar[] = [];
  for (let top = from; top - 8 >= to; top -= 14) lines.push([top, top - 8]);
  return lines;
}

/** Deterministic bytes that compression cannot shrink. */
function noise(length: number): Uint8Array {
  const bytes = new Uint8Array(length);
  let state = 0x9e3779b9;
  for (let i = 0; i < length; i++) {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    bytes[i] = state & 0xff;
  }
  return bytes;
}

export async function fixturePdf(options: FixtureOptions): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  const [width, height] = options.size ?? A4;
  const lines = options.lines ? textLines() : [];
  for (let number = 1; number <= options.pages; number++) {
    const page = doc.addPage([width, height]);
    const heading = options.headings?.[number];
    if (heading) page.drawText(heading, { x: COLUMN[0], y: height - 60, size: 14, font });
    for (const [top, bottom] of options.bars?.[number] ?? lines) {
      page.drawRectangle({
        x: COLUMN[0],
        y: bottom,
        width: COLUMN[1] - COLUMN[0],
        height: top - bottom,
        color: rgb(0, 0, 0),
      });
    }
    const footer = options.footer?.(number);
    if (footer) page.drawText(footer, { x: width / 2 - 20, y: 24, size: 10, font });
  }
  if (options.fingerprint) {
    const id = PDFHexString.of(options.fingerprint);
    doc.context.trailerInfo.ID = doc.context.obj([id, id]);
  }
  if (options.padBytes) doc.context.register(doc.context.stream(noise(options.padBytes)));
  return doc.save();
}

/** The expected edition of a document as far as a test can make it: count, markers and size. */
export function editionFixture(
  id: DocumentId,
  extra: Partial<FixtureOptions> = {},
): Promise<Uint8Array> {
  const descriptor = documentDescriptors[id];
  const headings = Object.fromEntries(descriptor.markers.map((m) => [m.page, m.text]));
  return fixturePdf({
    pages: descriptor.pages,
    headings,
    lines: true,
    footer: (page) => `S. ${page - descriptor.offset}`,
    ...extra,
  });
}
