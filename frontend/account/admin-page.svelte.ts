// What the administration page does: invitations for tutors and administrators, and the
// profiles of the server for administrators. The server decides what each role may read and
// change; the page offers each role what it may use and reports every refusal.
import type { Surreal } from 'surrealdb';
import { ArmedConfirmation } from '$lib/shell/two-click.svelte';
import type { Role } from './account-store.svelte';
import { germanLongDate } from './german-dates';
import {
  createInvite,
  DAY_MS,
  deleteInvite,
  inviteMessage,
  inviteStatus,
  listInvites,
  revokeInvite,
  type InviteRow,
} from './invitations';
import { deleteUser, listUsers, setUserBlocked, setUserRole, type UserRow } from './user-admin';

export const LOAD_FAILED = 'Daten konnten nicht geladen werden.';
export const CREATE_FAILED = 'Code konnte nicht erzeugt werden.';
export const REVOKE_FAILED = 'Widerrufen fehlgeschlagen.';
export const DELETE_FAILED = 'Löschen fehlgeschlagen.';
export const CHANGE_FAILED = 'Ändern fehlgeschlagen.';
export const ROLE_FAILED = 'Rolle konnte nicht geändert werden.';

/** How long a new code is valid, in days, with the label of each choice. */
export const validityChoices = [
  [1, '1 Tag'],
  [7, '7 Tage'],
  [14, '14 Tage'],
  [30, '30 Tage'],
  [90, '90 Tage'],
] as const;

/** How many sign-ups a new code allows; null for no limit. */
export const usesChoices = [
  [1, '1'],
  [5, 'bis 5'],
  [30, 'bis 30'],
  [null, 'unbegrenzt'],
] as const;

export interface AdminAccount {
  readonly surreal: Surreal | null;
  readonly canInvite: boolean;
  readonly isAdmin: boolean;
  readonly serverUrl: string;
}

export interface AdminPageDependencies {
  writeClipboard?: (text: string) => Promise<void>;
  now?: () => number;
}

export class AdminPageState {
  invites = $state<InviteRow[]>([]);
  users = $state<UserRow[]>([]);
  error = $state('');
  loading = $state(false);
  label = $state('');
  days = $state<number>(14);
  maxUses = $state<number | null>(30);
  /** a code makes one at a time, so a second click cannot make a code nobody ever sees */
  creating = $state(false);
  /** the code just made, shown until closed; only its hash is kept */
  created = $state<{ code: string; until: string } | null>(null);
  copied = $state<'' | 'code' | 'text'>('');
  readonly confirm = new ArmedConfirmation();

  readonly #account: AdminAccount;
  readonly #writeClipboard: (text: string) => Promise<void>;
  readonly #now: () => number;
  #loads = 0;

  constructor(account: AdminAccount, dependencies: AdminPageDependencies = {}) {
    this.#account = account;
    this.#writeClipboard =
      dependencies.writeClipboard ?? ((text) => navigator.clipboard.writeText(text));
    this.#now = dependencies.now ?? Date.now;
  }

  get inviteText(): string {
    return this.created
      ? inviteMessage(this.created.code, this.created.until, this.#account.serverUrl)
      : '';
  }

  statusOf(invite: InviteRow) {
    return inviteStatus(invite, this.#now());
  }

  /** Loads the invitations, and the profiles for an administrator; only the latest load lands. */
  async load(): Promise<void> {
    const db = this.#account.surreal;
    if (!db || !this.#account.canInvite) return;
    const load = ++this.#loads;
    this.loading = true;
    this.error = '';
    try {
      const invites = await listInvites(db);
      if (load === this.#loads) this.invites = invites;
      if (this.#account.isAdmin) {
        const users = await listUsers(db);
        if (load === this.#loads) this.users = users;
      }
    } catch {
      if (load === this.#loads) this.error = LOAD_FAILED;
    } finally {
      if (load === this.#loads) this.loading = false;
    }
  }

  async create(): Promise<void> {
    const db = this.#account.surreal;
    if (!db || this.creating) return;
    this.creating = true;
    this.error = '';
    this.copied = '';
    try {
      const days = this.days;
      const code = await createInvite(db, { label: this.label, days, maxUses: this.maxUses });
      this.created = { code, until: germanLongDate(this.#now() + days * DAY_MS) };
      this.label = '';
    } catch {
      this.error = CREATE_FAILED;
      return;
    } finally {
      this.creating = false;
    }
    await this.load();
  }

  closeCreated(): void {
    this.created = null;
    this.copied = '';
  }

  async copy(what: 'code' | 'text'): Promise<void> {
    if (!this.created) return;
    try {
      await this.#writeClipboard(what === 'code' ? this.created.code : this.inviteText);
      this.copied = what;
    } catch {
      this.copied = '';
    }
  }

  /** "Widerrufen" for a valid invitation, "Entfernen" for every other; both confirm twice. */
  inviteAction(invite: InviteRow): Promise<void> {
    if (this.statusOf(invite) === 'gültig') {
      return this.#confirmed(
        `rev:${invite.id}`,
        (db) => revokeInvite(db, invite.id),
        REVOKE_FAILED,
      );
    }
    return this.#confirmed(`del:${invite.id}`, (db) => deleteInvite(db, invite.id), DELETE_FAILED);
  }

  toggleBlocked(user: UserRow): Promise<void> {
    return this.#act((db) => setUserBlocked(db, user.id, !user.blocked), CHANGE_FAILED);
  }

  removeUser(user: UserRow): Promise<void> {
    return this.#confirmed(`user:${user.id}`, (db) => deleteUser(db, user.id), DELETE_FAILED);
  }

  changeRole(user: UserRow, role: Role): Promise<void> {
    return this.#act((db) => setUserRole(db, user.id, role), ROLE_FAILED);
  }

  /** The page is gone: no confirmation timer outlives it. */
  dispose(): void {
    this.confirm.disarm();
  }

  async #confirmed(
    key: string,
    action: (db: Surreal) => Promise<void>,
    failure: string,
  ): Promise<void> {
    if (this.confirm.confirm(key)) await this.#act(action, failure);
  }

  /** Runs one change; the lists are loaded again after a success and kept after a failure. */
  async #act(action: (db: Surreal) => Promise<void>, failure: string): Promise<void> {
    const db = this.#account.surreal;
    if (!db) return;
    this.error = '';
    try {
      await action(db);
    } catch {
      this.error = failure;
      return;
    }
    await this.load();
  }
}
