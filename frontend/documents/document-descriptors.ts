// The two lecture PDFs the program does not ship: what each one is, under which name it is
// stored on the device, and how the edition the page references and clips were measured on
// is recognised.

export type DocumentId = 'skript' | 'et';

/** A heading that stands on a given 1-based page of the expected edition. */
export interface DocumentMarker {
  readonly page: number;
  readonly text: string;
}

/** Width and height in PDF points. */
export interface PageSize {
  readonly w: number;
  readonly h: number;
}

export interface DocumentDescriptor {
  readonly id: DocumentId;
  /** File name on the device. */
  readonly store: string;
  readonly title: string;
  /** The name under which the lecture hands the file out. */
  readonly fileName: string;
  readonly pages: number;
  /** Date of the expected edition. */
  readonly stand: string;
  /**
   * First PDF fingerprint (32 lower-case hex digits) of the expected edition's file; null while
   * that file has not been measured, so that no file matches and the markers decide.
   */
  readonly fingerprint: string | null;
  readonly markers: readonly DocumentMarker[];
  /** PDF page number minus the page number printed on that page. */
  readonly offset: number;
  /** What the document makes available. */
  readonly unlocks: string;
  /** When set, the marker pages must have this size: clips are cut at fixed heights. */
  readonly markerPageSize: PageSize | null;
}

/** A4 as the exercise sheet's clip rectangles assume it, rounded to whole points. */
const A4_POINTS: PageSize = Object.freeze({ w: 595, h: 842 });

/** In descriptor order: the settings page's cards and the start-up lookup follow it. */
export const documentIds: readonly DocumentId[] = Object.freeze(['skript', 'et']);

export const documentDescriptors: Readonly<Record<DocumentId, DocumentDescriptor>> = Object.freeze({
  skript: Object.freeze({
    id: 'skript',
    store: 'skript.pdf',
    title: 'Skript „Mathematische Grundlagen“',
    fileName: 'Mathematische_Grundlagen.pdf',
    pages: 154,
    stand: '04.09.2026',
    fingerprint: null,
    markers: Object.freeze([
      { page: 5, text: '1.1 Mengen' },
      { page: 92, text: '6.1 Differenzierbarkeit' },
    ]),
    offset: 2,
    unlocks: 'Verweise „Skript S. …“ auf allen Kapitelseiten',
    markerPageSize: null,
  }),
  et: Object.freeze({
    id: 'et',
    store: 'uebungen-et.pdf',
    title: 'Übungsaufgaben „Mathematische Grundlagen ET“ mit Lösungen',
    fileName: 'Mathematische_Grundlagen_ET_Uebungsaufgaben.pdf',
    pages: 172,
    stand: '04.09.2026',
    fingerprint: null,
    markers: Object.freeze([
      { page: 4, text: '1.1 Mengen' },
      { page: 42, text: '2.1 Mengen' },
    ]),
    offset: 1,
    unlocks: 'Übungsblatt mit 204 Aufgaben und Lösungswegen',
    markerPageSize: A4_POINTS,
  }),
});
