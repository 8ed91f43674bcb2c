import type { DocumentId } from './document-descriptors';

/**
 * How a feature asks for a missing lecture PDF: while `open` names a document, the root layout
 * shows the document request dialog with its import card.
 */
export class PdfRequest {
  open = $state<DocumentId | null>(null);

  request(id: DocumentId): void {
    this.open = id;
  }

  close(): void {
    this.open = null;
  }
}

export const pdfRequest = new PdfRequest();
