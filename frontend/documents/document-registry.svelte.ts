// The one registry of the two lecture PDFs: whether each is there, its bytes while it is, and
// the import and removal that change that. Views read `state`, so a change shows everywhere at
// once; nothing here throws into a page.
import type { FileStorage } from '$lib/shell/file-storage';
import { KeyedQueue } from '$lib/stores/keyed-queue';
import { documentDescriptors, documentIds, type DocumentId } from './document-descriptors';
import { NOT_A_PDF, type ImportResult } from './edition-check';

/** "prüft" until the start-up lookup has read the stored file. */
export type DocumentState = 'prüft' | 'bereit' | 'fehlt';

export type RemoveResult = { ok: true } | { ok: false; reason: string };

/**
 * Larger files are refused before they are read: the registry keeps the bytes in memory and
 * hands PDF.js a copy, so a file costs about three times its size.
 */
export const MAX_DOCUMENT_BYTES = 150_000_000;

export const READ_FAILED = 'Die Datei konnte nicht gelesen werden.';
export const SAVE_FAILED = 'Die Datei konnte nicht gespeichert werden (Speicher voll?).';
export const REMOVE_FAILED =
  'Die Datei konnte nicht vom Gerät entfernt werden und ist weiter gespeichert.';

export function tooLarge(size: number): string {
  const megabytes = Math.ceil(size / 1_000_000);
  return `Diese Datei ist mit ${megabytes} MB zu groß. Es werden nur Dateien bis ${MAX_DOCUMENT_BYTES / 1_000_000} MB geöffnet.`;
}

export interface RegistryDependencies {
  /** The storage of the moment; fetched anew for every operation. */
  storage: () => FileStorage;
  check: (id: DocumentId, bytes: Uint8Array) => Promise<ImportResult>;
  /** Drops opened documents and rendered pages of the id; called before new bytes are in place. */
  forget: (id: DocumentId) => void;
}

export class DocumentRegistry {
  state = $state<Record<DocumentId, DocumentState>>({ skript: 'prüft', et: 'prüft' });
  /** Counts every change of a document's bytes, so views drawn from it know to draw again. */
  revision = $state<Record<DocumentId, number>>({ skript: 0, et: 0 });
  /** The stored bytes; an id is present exactly while its state is "bereit". */
  readonly data = new Map<DocumentId, Uint8Array>();
  started = false;

  readonly #deps: RegistryDependencies;
  /** One Blob per document for its object addresses, so paging the viewer copies no bytes. */
  readonly #blobs = new Map<DocumentId, Blob>();
  /** Per document, lookups, imports and removals run one at a time, in the order asked. */
  readonly #turns = new KeyedQueue();

  constructor(deps: RegistryDependencies) {
    this.#deps = deps;
  }

  ready(id: DocumentId): boolean {
    return this.state[id] === 'bereit';
  }

  /** Looks up both stored documents once; a stored file passed the check when it was imported. */
  async init(): Promise<void> {
    if (this.started) return;
    this.started = true;
    for (const id of documentIds) {
      await this.#turns.run(id, async () => {
        const bytes = await this.#deps
          .storage()
          .readFile(documentDescriptors[id].store)
          .catch(() => null);
        if (bytes) this.data.set(id, bytes);
        this.state[id] = bytes ? 'bereit' : 'fehlt';
      });
    }
  }

  /** A fresh copy: PDF.js takes over the buffer it is given. */
  bytes(id: DocumentId): Uint8Array | null {
    return this.data.get(id)?.slice() ?? null;
  }

  /** An object address of the document; the caller revokes it when done. */
  blobUrl(id: DocumentId): string | null {
    const bytes = this.data.get(id);
    if (!bytes) return null;
    let blob = this.#blobs.get(id);
    if (!blob) {
      blob = new Blob([bytes as BlobPart], { type: 'application/pdf' });
      this.#blobs.set(id, blob);
    }
    return URL.createObjectURL(blob);
  }

  /** Reads, checks and stores the file; until all three have succeeded nothing changes. */
  importFile(id: DocumentId, file: Blob): Promise<ImportResult> {
    return this.#turns.run(id, async (): Promise<ImportResult> => {
      if (file.size > MAX_DOCUMENT_BYTES) return { ok: false, reason: tooLarge(file.size) };
      let bytes: Uint8Array;
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch {
        return { ok: false, reason: READ_FAILED };
      }
      const result = await this.#deps
        .check(id, bytes)
        .catch((): ImportResult => ({ ok: false, reason: NOT_A_PDF }));
      if (!result.ok) return result;
      try {
        await this.#deps.storage().saveFile(documentDescriptors[id].store, bytes);
      } catch {
        return { ok: false, reason: SAVE_FAILED };
      }
      this.#deps.forget(id);
      this.#blobs.delete(id);
      this.data.set(id, bytes);
      this.state[id] = 'bereit';
      this.revision[id]++;
      return result;
    });
  }

  /**
   * Deletes the stored file and forgets the document. A file that can still be read afterwards
   * would be back at the next start, so then nothing is forgotten and the failure is reported.
   */
  remove(id: DocumentId): Promise<RemoveResult> {
    return this.#turns.run(id, async (): Promise<RemoveResult> => {
      const storage = this.#deps.storage();
      const name = documentDescriptors[id].store;
      await storage.removeFile(name).catch(() => undefined);
      if ((await storage.readFile(name).catch(() => null)) !== null) {
        return { ok: false, reason: REMOVE_FAILED };
      }
      this.#deps.forget(id);
      this.#blobs.delete(id);
      this.data.delete(id);
      this.state[id] = 'fehlt';
      this.revision[id]++;
      return { ok: true };
    });
  }
}
