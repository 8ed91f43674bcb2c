import { WebFileStorage } from '$lib/shell/web-file-storage';
import { FakeIndexedDB } from './fake-indexeddb';

/** The browser storage without a private file system, on a fake IndexedDB: the fallback under test. */
export function memoryWebStorage() {
  const idb = new FakeIndexedDB();
  const web = new WebFileStorage({
    privateRoot: async () => null,
    indexedDB: () => idb as unknown as IDBFactory,
    persist: () => undefined,
  });
  return { idb, web };
}
