// The JSON values of the device stores, each under one storage key and rewritten whole on every
// change. A batch holds the values in memory while many changes are made one after another
// (a restore writes hundreds of entries) and stores each changed value once at its end.
import { readJson, writeJson, type DeviceStorage } from './device-storage';

interface Batch {
  values: Map<string, unknown>;
  changed: Set<string>;
}

export class JsonValues {
  readonly #storage: () => DeviceStorage | null;
  #batch: Batch | null = null;

  constructor(storage: () => DeviceStorage | null) {
    this.#storage = storage;
  }

  /** The value to change and write back; inside a batch, the one held in memory. */
  read<T>(key: string, isValid: (value: unknown) => value is T, empty: () => T): T {
    const batch = this.#batch;
    if (batch?.values.has(key)) return batch.values.get(key) as T;
    const value = readJson(this.#storage(), key, isValid, empty);
    batch?.values.set(key, value);
    return value;
  }

  /** A value for a caller to keep: never the one a batch goes on changing. */
  copy<T>(key: string, isValid: (value: unknown) => value is T, empty: () => T): T {
    const value = this.read(key, isValid, empty);
    return this.#batch ? structuredClone(value) : value;
  }

  /** Throws when the storage refuses the value; inside a batch, the end of the batch does. */
  write(key: string, value: unknown): void {
    if (this.#batch) {
      this.#batch.values.set(key, value);
      this.#batch.changed.add(key);
      return;
    }
    writeJson(this.#storage(), key, value);
  }

  /**
   * Runs `work` with the values held in memory, then stores every changed value once, also
   * when `work` failed, so what was changed until then is kept. A batch inside a batch joins it.
   */
  async batch<T>(work: () => Promise<T>): Promise<T> {
    if (this.#batch) return work();
    const batch: Batch = { values: new Map(), changed: new Set() };
    this.#batch = batch;
    try {
      return await work();
    } finally {
      this.#batch = null;
      for (const key of batch.changed) writeJson(this.#storage(), key, batch.values.get(key));
    }
  }
}
