// Inside the mobile shell the PDFs live in its Data directory; any failure there falls
// back to the web view's storage, which reads and removals always consult as well.
import { base64ToBytes, bytesToBase64 } from './base64';
import type { MobileShell } from './capacitor-binding';
import type { FileStorage } from './file-storage';
import { pickFile } from './pick-file';
import { isDocumentStorageName, refuseUnknownName } from './storage-names';
import { webFileStorage } from './web-file-storage';

const DATA = 'DATA' as const;
const documentPath = (name: string) => `dokumente/${name}`;

async function fetchBytes(shell: MobileShell, path: string): Promise<Uint8Array | null> {
  try {
    const { uri } = await shell.filesystem.getUri({ path, directory: DATA });
    const response = await fetch(shell.convertFileSrc(uri));
    return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
  } catch {
    return null;
  }
}

export class CapacitorFileStorage implements FileStorage {
  readonly kind = 'capacitor' as const;
  readonly pickFile = pickFile;
  readonly #fallback: FileStorage;
  readonly #loadShell: () => Promise<MobileShell>;

  constructor(
    fallback: FileStorage = webFileStorage,
    loadShell: () => Promise<MobileShell> = async () =>
      (await import('./capacitor-binding')).loadMobileShell(),
  ) {
    this.#fallback = fallback;
    this.#loadShell = loadShell;
  }

  async saveFile(name: string, bytes: Uint8Array): Promise<void> {
    if (!isDocumentStorageName(name)) return refuseUnknownName(name);
    let shell: MobileShell | undefined;
    try {
      shell = await this.#loadShell();
      const path = documentPath(name);
      await shell.filesystem.writeFile({
        path,
        data: bytesToBase64(bytes),
        directory: DATA,
        recursive: true,
      });
      return;
    } catch {
      // An empty, partial or older file left here would be read before the fallback copy.
      await shell?.filesystem
        .deleteFile({ path: documentPath(name), directory: DATA })
        .catch(() => undefined);
    }
    return this.#fallback.saveFile(name, bytes);
  }

  async readFile(name: string): Promise<Uint8Array | null> {
    if (!isDocumentStorageName(name)) return null;
    try {
      const shell = await this.#loadShell();
      const path = documentPath(name);
      await shell.filesystem.stat({ path, directory: DATA });
      const fetched = await fetchBytes(shell, path);
      if (fetched) return fetched;
      const { data } = await shell.filesystem.readFile({ path, directory: DATA });
      return typeof data === 'string'
        ? base64ToBytes(data)
        : new Uint8Array(await data.arrayBuffer());
    } catch {
      return this.#fallback.readFile(name);
    }
  }

  async removeFile(name: string): Promise<void> {
    if (!isDocumentStorageName(name)) return;
    try {
      const shell = await this.#loadShell();
      await shell.filesystem.deleteFile({ path: documentPath(name), directory: DATA });
    } catch {
      // ignored: the fallback copy is removed below all the same
    }
    await this.#fallback.removeFile(name);
  }
}

export const capacitorFileStorage = new CapacitorFileStorage();
