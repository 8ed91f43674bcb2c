// Just enough of IndexedDB for the file storage: open with upgrade, one object store,
// put/get/delete requests whose transaction completes asynchronously.

type Handler = ((this: unknown, ev: Event) => unknown) | null;

class FakeRequest<T = unknown> {
  result!: T;
  error: DOMException | null = null;
  onsuccess: Handler = null;
  onerror: Handler = null;
  onupgradeneeded: Handler = null;
  onblocked: Handler = null;
}

class FakeTransaction {
  error: DOMException | null = null;
  oncomplete: Handler = null;
  onerror: Handler = null;
  onabort: Handler = null;
}

export class FakeIndexedDB {
  readonly databases = new Map<string, Map<string, Map<string, unknown>>>();
  /** make every open fail, like a browser with storage switched off */
  failOpen = false;
  /** make every write transaction abort, like a full quota */
  failWrites = false;

  open(name: string): IDBOpenDBRequest {
    const request = new FakeRequest<unknown>();
    setTimeout(() => {
      if (this.failOpen) {
        request.error = new DOMException('refused', 'UnknownError');
        request.onerror?.call(request, new Event('error'));
        return;
      }
      const isNew = !this.databases.has(name);
      const stores = this.databases.get(name) ?? new Map<string, Map<string, unknown>>();
      this.databases.set(name, stores);
      request.result = this.#database(stores);
      if (isNew) request.onupgradeneeded?.call(request, new Event('upgradeneeded'));
      request.onsuccess?.call(request, new Event('success'));
    });
    return request as unknown as IDBOpenDBRequest;
  }

  #database(stores: Map<string, Map<string, unknown>>) {
    const fake = this;
    return {
      createObjectStore(store: string) {
        stores.set(store, new Map());
      },
      close() {},
      transaction(storeName: string, mode: IDBTransactionMode) {
        const tx = new FakeTransaction();
        const data = stores.get(storeName);
        if (!data) throw new DOMException('no such store', 'NotFoundError');
        const run = <T>(work: () => T) => {
          const request = new FakeRequest<T>();
          setTimeout(() => {
            if (mode === 'readwrite' && fake.failWrites) {
              tx.error = new DOMException('quota', 'QuotaExceededError');
              tx.onabort?.call(tx, new Event('abort'));
              return;
            }
            request.result = work();
            request.onsuccess?.call(request, new Event('success'));
            tx.oncomplete?.call(tx, new Event('complete'));
          });
          return request;
        };
        return Object.assign(tx, {
          objectStore: () => ({
            put: (value: unknown, key: string) => run(() => void data.set(key, value)),
            get: (key: string) => run(() => data.get(key)),
            delete: (key: string) => run(() => void data.delete(key)),
          }),
        });
      },
    };
  }

  /** the stored value of a key in the files store, for assertions */
  file(name: string): unknown {
    return this.databases.get('zahlenhain-files')?.get('files')?.get(name);
  }
}
