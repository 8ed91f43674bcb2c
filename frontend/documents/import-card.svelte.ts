// What one import card does: pick or take a dropped file, import it through the registry and
// say how it went; removal asks once more before it deletes.
import type { FileStorage } from '$lib/shell/file-storage';
import type { DocumentId } from './document-descriptors';
import type { DocumentRegistry } from './document-registry.svelte';

export const PDF_ACCEPT = 'application/pdf,.pdf';
export const IMPORTED = 'Passt. Die Funktion ist freigeschaltet.';
/** How long the removal button waits for its second click. */
export const CONFIRM_MS = 4000;

export class ImportCard {
  busy = $state(false);
  error = $state('');
  success = $state('');
  /** The removal button asks "Wirklich entfernen?" and waits for a second click. */
  confirming = $state(false);

  readonly #id: DocumentId;
  readonly #registry: DocumentRegistry;
  readonly #storage: () => FileStorage;
  readonly #onimported: (() => void) | undefined;
  #disarm: ReturnType<typeof setTimeout> | undefined;

  constructor(
    id: DocumentId,
    registry: DocumentRegistry,
    storage: () => FileStorage,
    onimported?: () => void,
  ) {
    this.#id = id;
    this.#registry = registry;
    this.#storage = storage;
    this.#onimported = onimported;
  }

  async choose(): Promise<void> {
    if (this.busy) return;
    const file = await this.#storage().pickFile(PDF_ACCEPT);
    if (file) await this.take(file);
  }

  /** A picked or dropped file; one import at a time, so a drop on a busy card is ignored. */
  async take(file: Blob): Promise<void> {
    if (this.busy) return;
    this.error = '';
    this.success = '';
    this.busy = true;
    const result = await this.#registry.importFile(this.#id, file);
    this.busy = false;
    if (result.ok) {
      this.success = result.note ?? IMPORTED;
      this.#onimported?.();
    } else {
      this.error = result.reason;
    }
  }

  async removeClicked(): Promise<void> {
    if (!this.confirming) {
      this.confirming = true;
      this.#disarm = setTimeout(() => (this.confirming = false), CONFIRM_MS);
      return;
    }
    this.dispose();
    this.error = '';
    this.success = '';
    const result = await this.#registry.remove(this.#id);
    if (!result.ok) this.error = result.reason;
  }

  /** Stops the pending fall-back of the removal question. */
  dispose(): void {
    clearTimeout(this.#disarm);
    this.confirming = false;
  }
}
