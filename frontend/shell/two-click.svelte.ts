/** How long an armed destructive button waits for its confirming second click. */
export const CONFIRM_MS = 4000;

/**
 * Two-click confirmation of destructive actions: a first click arms one action (disarming any
 * other), a second click on the same action within the wait carries it out.
 */
export class ArmedConfirmation {
  /** The action waiting for its second click, or "". */
  armed = $state('');

  readonly #waitMs: number;
  #timer: ReturnType<typeof setTimeout> | undefined;

  constructor(waitMs: number = CONFIRM_MS) {
    this.#waitMs = waitMs;
  }

  /** True when `action` was armed, so the caller carries it out now; otherwise arms it. */
  confirm(action: string): boolean {
    if (this.armed === action) {
      this.disarm();
      return true;
    }
    clearTimeout(this.#timer);
    this.armed = action;
    this.#timer = setTimeout(() => (this.armed = ''), this.#waitMs);
    return false;
  }

  /** Also the clean-up when the page goes away: no timer outlives it. */
  disarm(): void {
    clearTimeout(this.#timer);
    this.#timer = undefined;
    this.armed = '';
  }
}
