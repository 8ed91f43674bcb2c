// One request against an IndexedDB database with a single object store: the database is opened
// anew (creating the store on the first open), the request runs in its own transaction, and the
// promise settles when that transaction has completed.

export interface ObjectStorePlace {
  database: string;
  version: number;
  store: string;
}

export function idbRequest<T>(
  factory: IDBFactory,
  place: ObjectStorePlace,
  mode: IDBTransactionMode,
  request: (store: IDBObjectStore) => IDBRequest<T>,
): Promise<T> {
  return new Promise((resolve, reject) => {
    const open = factory.open(place.database, place.version);
    open.onupgradeneeded = () => open.result.createObjectStore(place.store);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      try {
        const tx = db.transaction(place.store, mode);
        const req = request(tx.objectStore(place.store));
        tx.oncomplete = () => {
          db.close();
          resolve(req.result);
        };
        tx.onerror = tx.onabort = () => {
          db.close();
          reject(tx.error ?? req.error);
        };
      } catch (error) {
        db.close();
        reject(error);
      }
    };
  });
}
