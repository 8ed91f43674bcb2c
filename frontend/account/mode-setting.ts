import {
  browserStorage,
  readJson,
  writeJson,
  type DeviceStorage,
} from '$lib/stores/device-storage';
import { serverDefaults } from './server-defaults';

export type OperatingMode = 'offline' | 'online';

export interface ModeSetting {
  mode: OperatingMode;
  url: string;
}

export const MODE_KEY = 'zahlenhain:mode:v1';

function isStoredSetting(value: unknown): value is { mode: unknown; url?: unknown } {
  return typeof value === 'object' && value !== null;
}

/** The mode and address last chosen; anything unreadable counts as offline. */
export function loadModeSetting(storage: DeviceStorage | null = browserStorage()): ModeSetting {
  const stored = readJson(storage, MODE_KEY, isStoredSetting, () => null);
  if (stored && (stored.mode === 'offline' || stored.mode === 'online')) {
    const url =
      typeof stored.url === 'string' && stored.url !== '' ? stored.url : serverDefaults.url;
    return { mode: stored.mode, url };
  }
  return { mode: 'offline', url: serverDefaults.url };
}

/** A failed write is ignored: the mode then applies for this run only. */
export function saveModeSetting(
  setting: ModeSetting,
  storage: DeviceStorage | null = browserStorage(),
): void {
  try {
    writeJson(storage, MODE_KEY, { mode: setting.mode, url: setting.url });
  } catch {
    // nothing to report: the next start reads the previous setting
  }
}
