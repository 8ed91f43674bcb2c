// Tolerant JSON access to the web view's local storage. Reads never fail: a missing,
// "null", unparsable or wrongly shaped value reads as the empty value. Writes report
// failure by throwing, so a full or disabled storage never looks saved.

export type DeviceStorage = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

/** The browser's local storage, or null where it is missing or access to it is refused. */
export function browserStorage(): DeviceStorage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function readJson<T>(
  storage: DeviceStorage | null,
  key: string,
  isValid: (value: unknown) => value is T,
  empty: () => T,
): T {
  try {
    const text = storage?.getItem(key);
    if (text == null) return empty();
    const value: unknown = JSON.parse(text);
    return isValid(value) ? value : empty();
  } catch {
    return empty();
  }
}

export function writeJson(storage: DeviceStorage | null, key: string, value: unknown): void {
  if (!storage) throw new Error(`device storage unavailable for ${key}`);
  storage.setItem(key, JSON.stringify(value));
}
