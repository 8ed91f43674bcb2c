// The formula sheet's choices, kept on this device only (not in the profile, not in a backup).
import {
  browserStorage,
  isPlainObject,
  readJson,
  writeJson,
  type DeviceStorage,
} from '$lib/stores/device-storage';
import type { OffMap } from './formula-sheet';

export const FORMULA_SHEET_KEY = 'zahlenhain:formelsammlung:v1';

export type SheetColumns = 1 | 2;
export type SheetSize = 's' | 'm' | 'l';

export interface FormulaSheetSettings {
  off: OffMap;
  withPitfalls: boolean;
  withNotes: boolean;
  cols: SheetColumns;
  size: SheetSize;
  title: string;
}

export const DEFAULT_TITLE = 'Formelsammlung Mathematische Grundlagen';

export function defaultSettings(): FormulaSheetSettings {
  return {
    off: {},
    withPitfalls: false,
    withNotes: false,
    cols: 2,
    size: 'm',
    title: DEFAULT_TITLE,
  };
}

/** Only entries that are true or false count; anything else in the map is dropped. */
function offMap(value: unknown): OffMap {
  if (!isPlainObject(value)) return {};
  return Object.fromEntries(
    Object.entries(value).filter(([, v]) => typeof v === 'boolean'),
  ) as OffMap;
}

function oneOf<T>(value: unknown, allowed: readonly T[], fallback: T): T {
  return allowed.includes(value as T) ? (value as T) : fallback;
}

/**
 * Settings from whatever was stored, field by field: a field that is missing or holds
 * something it cannot hold falls back to its default, so no stored value can break the page.
 */
export function settingsFrom(stored: unknown): FormulaSheetSettings {
  const fallback = defaultSettings();
  if (!isPlainObject(stored)) return fallback;
  return {
    off: offMap(stored.off),
    withPitfalls: oneOf(stored.withPitfalls, [true, false], fallback.withPitfalls),
    withNotes: oneOf(stored.withNotes, [true, false], fallback.withNotes),
    cols: oneOf(stored.cols, [1, 2] as const, fallback.cols),
    size: oneOf(stored.size, ['s', 'm', 'l'] as const, fallback.size),
    title: typeof stored.title === 'string' ? stored.title : fallback.title,
  };
}

export function loadSettings(
  storage: DeviceStorage | null = browserStorage(),
): FormulaSheetSettings {
  return settingsFrom(readJson(storage, FORMULA_SHEET_KEY, isPlainObject, () => ({})));
}

/** Writes all six fields in their order; a failed write is ignored, the page keeps its choices. */
export function saveSettings(
  settings: FormulaSheetSettings,
  storage: DeviceStorage | null = browserStorage(),
): void {
  const { off, withPitfalls, withNotes, cols, size, title } = settings;
  try {
    writeJson(storage, FORMULA_SHEET_KEY, { off, withPitfalls, withNotes, cols, size, title });
  } catch {
    // nothing to report: the sheet works with the current choices
  }
}
