// What the account menu in the app bar does: the panel, the sign-in and sign-up form, and the
// take-over of this device's card progress into the signed-in profile. The account state itself
// stays with the account; the menu keeps only its form texts and what it last said.
import type { AccountState } from './account-store.svelte';
import { ServerProgressStore } from './server-progress-store';

export type MenuTab = 'signin' | 'signup';

export const TAKE_OVER_FAILED =
  'Übernehmen fehlgeschlagen. Auf diesem Gerät bleibt alles erhalten; versuch es später noch einmal.';

type MenuAccount = Pick<
  AccountState,
  'profile' | 'store' | 'localStore' | 'signin' | 'signup' | 'logout' | 'connect'
>;

export class ProfileMenuState {
  open = $state(false);
  tab = $state<MenuTab>('signin');
  name = $state('');
  password = $state('');
  code = $state('');
  /** what the last take-over said */
  info = $state('');
  /** why the last take-over failed */
  failure = $state('');
  /** card-progress entries on this device */
  deviceCards = $state(0);

  readonly #account: MenuAccount;

  constructor(account: MenuAccount) {
    this.#account = account;
  }

  toggle(): void {
    this.open = !this.open;
    this.#clearMessages();
    if (this.open) void this.#countDeviceCards();
  }

  /** A link in the panel was followed. */
  close(): void {
    this.open = false;
  }

  /** Signs in or up; on success the secrets are emptied (the name stays). */
  async submit(): Promise<void> {
    this.#clearMessages();
    const ok =
      this.tab === 'signup'
        ? await this.#account.signup(this.name, this.password, this.code)
        : await this.#account.signin(this.name, this.password);
    if (!ok) return;
    this.password = '';
    this.code = '';
    await this.#countDeviceCards();
  }

  /**
   * Copies the device's card progress into the profile where the profile has no entry or an
   * older one. The device's own entries are only read, so a failure loses nothing; it says so.
   */
  async takeOver(): Promise<void> {
    const store = this.#account.store;
    if (!(store instanceof ServerProgressStore)) return;
    this.#clearMessages();
    try {
      const copied = await store.importFrom(await this.#account.localStore.load());
      this.info =
        copied > 0
          ? `${copied} Karten übernommen. Lade die Karteikarten neu, um sie zu sehen.`
          : 'Nichts zu übernehmen, das Profil ist schon aktueller.';
    } catch {
      this.failure = TAKE_OVER_FAILED;
    }
  }

  logout(): Promise<void> {
    return this.#account.logout();
  }

  reconnect(): Promise<void> {
    return this.#account.connect();
  }

  #clearMessages(): void {
    this.info = '';
    this.failure = '';
  }

  async #countDeviceCards(): Promise<void> {
    this.deviceCards = Object.keys(await this.#account.localStore.load()).length;
  }
}
