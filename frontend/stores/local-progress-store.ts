import { browserStorage, isPlainObject, type DeviceStorage } from './device-storage';
import type { ProgressStore } from './contracts';
import { JsonValues } from './json-values';
import type { CardKey, CardProgress, ProgressMap } from './records';

export const PROGRESS_KEY = 'zahlenhain:progress:v1';

/** Card progress on the device: the whole map under one key, rewritten on every change. */
export class LocalProgressStore implements ProgressStore {
  readonly key: string;
  readonly #values: JsonValues;

  constructor(key: string = PROGRESS_KEY, storage: () => DeviceStorage | null = browserStorage) {
    this.key = key;
    this.#values = new JsonValues(storage);
  }

  async load(): Promise<ProgressMap> {
    return this.#values.copy(this.key, isPlainObject, () => ({})) as ProgressMap;
  }

  async save(cardKey: CardKey, progress: CardProgress): Promise<void> {
    const map = this.#read();
    map[cardKey] = { box: progress.box, reviewed: progress.reviewed };
    this.#write(map);
  }

  async reset(): Promise<void> {
    this.#write({});
  }

  async removeMany(cardKeys: readonly CardKey[]): Promise<void> {
    const map = this.#read();
    for (const key of cardKeys) delete map[key];
    this.#write(map);
  }

  /** Many saves, stored together once they are done. */
  batch<T>(work: () => Promise<T>): Promise<T> {
    return this.#values.batch(work);
  }

  #read(): ProgressMap {
    return this.#values.read(this.key, isPlainObject, () => ({})) as ProgressMap;
  }

  #write(map: ProgressMap): void {
    this.#values.write(this.key, map);
  }
}
