import { browserStorage, writeJson, type DeviceStorage } from '$lib/stores/device-storage';
import { serverDefaults } from './server-defaults';

export type OperatingMode = 'offline' | 'online';

export interface ModeSetting {
  mode: OperatingMode;
  url: string;
}

export const MODE_KEY = 'zahlenhain:mode:v1';

/**
 * The mode and address last chosen. Without a stored choice, stored sign-in tokens mean online
 * with the default address; a stored value that does not parse always reads as offline.
 */
export function loadModeSetting(
  storage: DeviceStorage | null = browserStorage(),
  tokensStored = false,
): ModeSetting {
  const offline: ModeSetting = { mode: 'offline', url: serverDefaults.url };
  let stored: unknown = null;
  try {
    const text = storage?.getItem(MODE_KEY);
    if (text != null) stored = JSON.parse(text);
  } catch {
    return offline;
  }
  const { mode, url } = (stored ?? {}) as { mode?: unknown; url?: unknown };
  if (mode === 'offline' || mode === 'online') {
    return { mode, url: typeof url === 'string' && url !== '' ? url : serverDefaults.url };
  }
  return tokensStored ? { mode: 'online', url: serverDefaults.url } : offline;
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
