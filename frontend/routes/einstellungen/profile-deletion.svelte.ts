// The danger zone of the settings page: the profile is deleted only when its name was typed
// exactly (surrounding blanks aside), and the page says so once it is gone.

export interface DeletingAccount {
  readonly profile: { readonly name: string } | null;
  deleteAccount(): Promise<boolean>;
}

export class ProfileDeletion {
  typed = $state('');
  /** true right after the deletion succeeded, until the page is left */
  deleted = $state(false);
  busy = $state(false);

  readonly #account: DeletingAccount;
  readonly #reload: () => Promise<void>;

  constructor(account: DeletingAccount, reload: () => Promise<void>) {
    this.#account = account;
    this.#reload = reload;
  }

  /** The typed name, trimmed, must equal the profile's name, letter case included. */
  get confirmed(): boolean {
    const name = this.#account.profile?.name;
    return name !== undefined && this.typed.trim() === name;
  }

  async remove(): Promise<void> {
    if (!this.confirmed || this.busy) return;
    this.busy = true;
    try {
      if (!(await this.#account.deleteAccount())) return;
      this.deleted = true;
      this.typed = '';
      await this.#reload();
    } finally {
      this.busy = false;
    }
  }
}
