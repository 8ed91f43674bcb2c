// Browser storage for the lecture PDFs: the origin-private file system, and IndexedDB
// where that is missing or fails. The desktop and mobile storages fall back to this one.
import type { FileStorage } from './file-storage';
import { idbRequest, type ObjectStorePlace } from './idb-request';
import { pickFile } from './pick-file';
import { isDocumentStorageName, refuseUnknownName } from './storage-names';
import { toBytes } from './stored-bytes';

export const FILES_DB = 'zahlenhain-files';
const FILES_DB_VERSION = 1;
const FILES_STORE = 'files';

export interface WebStorageAccess {
  /** root of the origin-private file system, null when there is none or it is refused */
  privateRoot(): Promise<FileSystemDirectoryHandle | null>;
  indexedDB(): IDBFactory;
  /** asks to keep the origin's storage; the answer does not matter */
  persist(): void;
}

export const browserStorageAccess: WebStorageAccess = {
  async privateRoot() {
    try {
      return (await navigator.storage?.getDirectory?.()) ?? null;
    } catch {
      return null;
    }
  },
  indexedDB: () => globalThis.indexedDB,
  persist() {
    navigator.storage?.persist?.().catch(() => undefined);
  },
};

const FILES: ObjectStorePlace = {
  database: FILES_DB,
  version: FILES_DB_VERSION,
  store: FILES_STORE,
};

function filesRequest<T>(
  factory: IDBFactory,
  mode: IDBTransactionMode,
  request: (store: IDBObjectStore) => IDBRequest<T>,
): Promise<T> {
  return idbRequest(factory, FILES, mode, request);
}

async function writePrivateFile(root: FileSystemDirectoryHandle, name: string, bytes: Uint8Array) {
  const handle = await root.getFileHandle(name, { create: true });
  const stream = await handle.createWritable();
  await stream.write(bytes as Uint8Array<ArrayBuffer>);
  await stream.close();
}

async function removePrivateFile(root: FileSystemDirectoryHandle, name: string) {
  try {
    await root.removeEntry(name);
  } catch {
    // nothing there, or the browser refuses: nothing more to clear
  }
}

export class WebFileStorage implements FileStorage {
  readonly kind = 'web' as const;
  readonly pickFile = pickFile;
  readonly #access: WebStorageAccess;

  constructor(access: WebStorageAccess = browserStorageAccess) {
    this.#access = access;
  }

  async saveFile(name: string, bytes: Uint8Array): Promise<void> {
    if (!isDocumentStorageName(name)) return refuseUnknownName(name);
    this.#access.persist();
    const root = await this.#access.privateRoot();
    if (root) {
      try {
        await writePrivateFile(root, name, bytes);
        return;
      } catch {
        // An empty or partial file left here would be read before the IndexedDB copy.
        await removePrivateFile(root, name);
      }
    }
    await filesRequest(this.#access.indexedDB(), 'readwrite', (store) => store.put(bytes, name));
  }

  async readFile(name: string): Promise<Uint8Array | null> {
    if (!isDocumentStorageName(name)) return null;
    try {
      const root = await this.#access.privateRoot();
      if (root) {
        const file = await (await root.getFileHandle(name)).getFile();
        return new Uint8Array(await file.arrayBuffer());
      }
    } catch {
      // not in the private file system: look in IndexedDB
    }
    try {
      const value = await filesRequest(this.#access.indexedDB(), 'readonly', (store) =>
        store.get(name),
      );
      return value == null ? null : toBytes(value);
    } catch {
      return null;
    }
  }

  async removeFile(name: string): Promise<void> {
    if (!isDocumentStorageName(name)) return;
    const root = await this.#access.privateRoot();
    if (root) await removePrivateFile(root, name);
    try {
      await filesRequest(this.#access.indexedDB(), 'readwrite', (store) => store.delete(name));
    } catch {
      // ignored: the other place is already cleared
    }
  }
}

export const webFileStorage = new WebFileStorage();
