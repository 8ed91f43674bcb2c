// Whether the first-run setup was finished on this device. Until it was, every start opens
// the setup wizard; the settings page can open it again at any time.
import { browserStorage, type DeviceStorage } from '$lib/stores/device-storage';

export const SETUP_KEY = 'zahlenhain:setup:v1';
/** Stored as plain text, not JSON. */
export const SETUP_FINISHED = 'fertig';

export class SetupState {
  /** The wizard is shown while this is true. */
  open = $state(false);

  readonly #storage: () => DeviceStorage | null;

  constructor(storage: () => DeviceStorage | null = browserStorage) {
    this.#storage = storage;
  }

  /** Opens the wizard unless the setup was finished; a storage that fails counts as not finished. */
  init(): void {
    let stored: string | null | undefined = null;
    try {
      stored = this.#storage()?.getItem(SETUP_KEY);
    } catch {
      stored = null;
    }
    if (stored !== SETUP_FINISHED) this.open = true;
  }

  start(): void {
    this.open = true;
  }

  /** A write that fails closes the wizard all the same; it then shows again at the next start. */
  finish(): void {
    try {
      this.#storage()?.setItem(SETUP_KEY, SETUP_FINISHED);
    } catch {
      // the setup shows again next time
    }
    this.open = false;
  }
}

export const setupState = new SetupState();
