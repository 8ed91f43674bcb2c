import {
  browserStorage,
  isPlainObject,
  readJson,
  writeJson,
  type DeviceStorage,
} from './device-storage';
import type { ProgressStore } from './contracts';
import type { CardKey, CardProgress, ProgressMap } from './records';

export const PROGRESS_KEY = 'zahlenhain:progress:v1';

/** Card progress on the device: the whole map under one key, rewritten on every change. */
export class LocalProgressStore implements ProgressStore {
  readonly key: string;
  readonly #storage: () => DeviceStorage | null;

  constructor(key: string = PROGRESS_KEY, storage: () => DeviceStorage | null = browserStorage) {
    this.key = key;
    this.#storage = storage;
  }

  async load(): Promise<ProgressMap> {
    return this.#read();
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

  #read(): ProgressMap {
    return readJson(this.#storage(), this.key, isPlainObject, () => ({})) as ProgressMap;
  }

  #write(map: ProgressMap): void {
    writeJson(this.#storage(), this.key, map);
  }
}
