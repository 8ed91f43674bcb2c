// What the mode chooser does: the chosen mode and address, the connection test, and applying
// the choice, which copies the profile's learning state onto the device first when asked to.
import type { AccountState } from './account-store.svelte';
import type { OperatingMode } from './mode-setting';
import { isInsecureRemoteUrl, normalizeServerUrl } from './server-address';

export const INVALID_ADDRESS = 'Bitte eine gültige Serveradresse eingeben.';
export const SWITCH_FAILED = 'Umstellen fehlgeschlagen.';

type ChooserAccount = Pick<
  AccountState,
  'mode' | 'serverUrl' | 'status' | 'profile' | 'setMode' | 'testServer'
>;

export interface ModeChooserDependencies {
  /** copies the signed-in profile's learning state onto the device; rejects when anything is missing */
  copyProfileToDevice: () => Promise<void>;
  /** what every page reads after a change of mode: the learning data and the comment counts */
  reload: () => Promise<void>;
}

export class ModeChooserState {
  mode = $state<OperatingMode>('offline');
  address = $state('');
  copy = $state(true);
  testing = $state(false);
  result = $state<{ ok: boolean; text: string } | null>(null);
  applying = $state(false);
  success = $state('');
  error = $state('');

  readonly normalized = $derived(normalizeServerUrl(this.address));
  readonly changed = $derived.by(
    () =>
      this.mode !== this.#account.mode ||
      (this.mode === 'online' && this.normalized !== this.#account.serverUrl),
  );
  readonly insecure = $derived(this.normalized !== null && isInsecureRemoteUrl(this.normalized));
  /** copying is offered only where a signed-in profile is about to be left for the device */
  readonly offersCopy = $derived.by(
    () =>
      this.mode === 'offline' && this.#account.mode === 'online' && this.#account.profile !== null,
  );

  readonly #account: ChooserAccount;
  readonly #dependencies: ModeChooserDependencies;

  /** Starts from the account's values of this moment and does not follow their later changes. */
  constructor(account: ChooserAccount, dependencies: ModeChooserDependencies) {
    this.#account = account;
    this.#dependencies = dependencies;
    this.mode = account.mode;
    this.address = account.serverUrl;
  }

  typed(text: string): void {
    this.address = text;
    this.result = null;
  }

  async test(): Promise<void> {
    const url = this.normalized;
    if (url === null) return;
    this.testing = true;
    this.result = null;
    const answer = await this.#account.testServer(url);
    this.testing = false;
    this.result = answer.ok
      ? { ok: true, text: `Server antwortet (SurrealDB ${answer.version}).` }
      : { ok: false, text: answer.reason };
  }

  /**
   * True once the chosen setting is in force (also when nothing had to change). A copy that
   * fails stops everything before the switch: the profile stays signed in and untouched.
   */
  async apply(): Promise<boolean> {
    this.success = '';
    this.error = '';
    if (this.mode === 'online' && this.normalized === null) {
      this.error = INVALID_ADDRESS;
      return false;
    }
    if (!this.changed) return true;
    this.applying = true;
    try {
      const mode = this.mode;
      if (mode === 'offline' && this.#account.profile && this.copy) {
        await this.#dependencies.copyProfileToDevice();
      }
      await this.#account.setMode(
        mode,
        mode === 'online' ? (this.normalized as string) : this.#account.serverUrl,
      );
      await this.#dependencies.reload();
      this.success =
        mode === 'offline'
          ? 'Offline-Modus aktiv. Alles bleibt auf diesem Gerät.'
          : this.#account.status === 'verbunden'
            ? 'Online-Modus aktiv. Melde dich oben rechts an oder lege ein Profil an.'
            : 'Online-Modus eingestellt, der Server ist aber gerade nicht erreichbar.';
      return true;
    } catch {
      this.error = SWITCH_FAILED;
      return false;
    } finally {
      this.applying = false;
    }
  }
}
