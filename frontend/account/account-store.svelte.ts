// The one account object. It holds the one connection to the study group's server, signs
// profiles up, in and out, keeps the sign-in tokens between runs, and decides which store owns
// the learning data; callers fetch `store` and `userData` at the moment of use, so a change of
// profile switches every page. No operation rejects: pages read `status`, `error` and results.
import { Surreal, type Tokens } from 'surrealdb';
import { hostBridge, type HostBridge } from '$lib/shell/host-bridge';
import { platformKind } from '$lib/shell/platform';
import type { ProgressStore, UserData } from '$lib/stores/contracts';
import { browserStorage, type DeviceStorage } from '$lib/stores/device-storage';
import { LocalProgressStore } from '$lib/stores/local-progress-store';
import { LocalUserData } from '$lib/stores/local-user-data';
import { provideStores, type StoreSelector } from '$lib/stores/store-selector';
import { authErrorText, type AuthKind } from './auth-error-text';
import { HostTokenVault } from './host-token-vault';
import { loadModeSetting, saveModeSetting, type OperatingMode } from './mode-setting';
import { SealedTokenVault } from './sealed-token-vault';
import { isInsecureRemoteUrl } from './server-address';
import { serverDefaults } from './server-defaults';
import { ServerProgressStore } from './server-progress-store';
import { single } from './server-query';
import { ServerUserData } from './server-user-data';
import type { SignInTokens, TokenVault } from './session-tokens';

export type ConnectionStatus =
  'getrennt' | 'offline' | 'verbinde' | 'verbunden' | 'nicht erreichbar';

export type Role = 'admin' | 'tutor' | 'mitglied';

export interface Profile {
  /** the key of the profile record */
  id: string;
  name: string;
  role: Role;
}

export type ServerTestResult = { ok: true; version: string } | { ok: false; reason: string };

export const DELETE_FAILED = 'Löschen fehlgeschlagen. Ist der Server erreichbar?';
export const SIGNED_OUT_BY_SERVER =
  'Deine Anmeldung ist abgelaufen oder wurde beendet. Bitte melde dich erneut an.';
export const INSECURE_SIGN_IN =
  'Über eine unverschlüsselte Verbindung (ws://) zu einem fremden Rechner wird kein Passwort gesendet. Bitte eine wss-Adresse verwenden.';
const OFFLINE_SIGN_IN = 'Im Offline-Modus gibt es keine Anmeldung.';

const ROLES: readonly Role[] = ['admin', 'tutor', 'mitglied'];
const CONNECT_OPTIONS = {
  namespace: serverDefaults.namespace,
  database: serverDefaults.database,
  reconnect: false,
} as const;
const ACCESS = {
  namespace: serverDefaults.namespace,
  database: serverDefaults.database,
  access: serverDefaults.access,
} as const;

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/** Protected storage on the desktop; the browser's sealed storage everywhere else. */
function platformTokenVault(): TokenVault {
  return platformKind() === 'desktop'
    ? new HostTokenVault(() => hostBridge() as HostBridge)
    : new SealedTokenVault();
}

export interface AccountDependencies {
  /** where the sign-in tokens are kept */
  vault?: TokenVault;
  /** where the mode setting is kept */
  storage?: () => DeviceStorage | null;
  /** makes the client objects: the one connection, and each server test's own */
  newClient?: () => Surreal;
}

export class AccountState implements StoreSelector {
  status = $state<ConnectionStatus>('getrennt');
  mode = $state<OperatingMode>('offline');
  serverUrl = $state<string>(serverDefaults.url);
  profile = $state<Profile | null>(null);
  busy = $state(false);
  error = $state('');

  /** The one client object, never replaced. */
  readonly db: Surreal;
  readonly local = new LocalProgressStore();
  readonly localData = new LocalUserData();
  started = false;

  readonly #vault: TokenVault;
  readonly #storage: () => DeviceStorage | null;
  readonly #newClient: () => Surreal;

  constructor(dependencies: AccountDependencies = {}) {
    this.#vault = dependencies.vault ?? platformTokenVault();
    this.#storage = dependencies.storage ?? browserStorage;
    this.#newClient = dependencies.newClient ?? (() => new Surreal());
    this.db = this.#newClient();
    this.db.subscribe('auth', (tokens) => this.#authChanged(tokens));
  }

  /** The store of card progress that owns the data now; the device store while no profile is signed in. */
  get store(): ProgressStore {
    return this.profile ? new ServerProgressStore(this.db) : this.local;
  }

  get userData(): UserData {
    return this.profile ? new ServerUserData(this.db) : this.localData;
  }

  get localStore(): LocalProgressStore {
    return this.local;
  }

  get localUserData(): LocalUserData {
    return this.localData;
  }

  /** The connection while a profile is signed in, for the comment and administration queries. */
  get surreal(): Surreal | null {
    return this.profile ? this.db : null;
  }

  get canInvite(): boolean {
    return this.profile?.role === 'admin' || this.profile?.role === 'tutor';
  }

  get isAdmin(): boolean {
    return this.profile?.role === 'admin';
  }

  /** Reads the stored mode once per page and connects when it is online; later calls return at once. */
  async init(): Promise<void> {
    if (this.started) return;
    this.started = true;
    const tokensStored = await this.#vault.has().catch(() => false);
    const setting = loadModeSetting(this.#storage(), tokensStored);
    this.mode = setting.mode;
    this.serverUrl = setting.url;
    if (setting.mode === 'offline') this.status = 'offline';
    else await this.connect();
  }

  /** Stores and applies a mode and an address; offline, or another address, signs the profile out. */
  async setMode(mode: OperatingMode, url: string = this.serverUrl): Promise<void> {
    const addressChanged = url !== this.serverUrl;
    saveModeSetting({ mode, url }, this.#storage());
    this.mode = mode;
    this.serverUrl = url;
    this.error = '';
    if (mode === 'offline') {
      await this.signout();
      await this.#close();
      this.status = 'offline';
      return;
    }
    if (addressChanged) {
      await this.signout();
      await this.#close();
    }
    if (addressChanged || this.status !== 'verbunden') await this.connect();
  }

  /** Probes an address with a client of its own; the connection in use is not touched. */
  async testServer(url: string): Promise<ServerTestResult> {
    const probe = this.#newClient();
    try {
      await probe.connect(url, CONNECT_OPTIONS);
      const answer: unknown = await probe.version();
      const text =
        typeof answer === 'string' ? answer : String((answer as { version?: unknown }).version);
      return { ok: true, version: text.replace(/^surrealdb-/, '') };
    } catch (error) {
      return { ok: false, reason: `Keine Verbindung: ${messageOf(error).slice(0, 120)}` };
    } finally {
      await probe.close().catch(() => undefined);
    }
  }

  /** Opens the connection and resumes a stored sign-in. */
  async connect(): Promise<void> {
    if (this.mode === 'offline') return;
    this.status = 'verbinde';
    try {
      await this.db.connect(this.serverUrl, CONNECT_OPTIONS);
    } catch {
      this.status = 'nicht erreichbar';
      return;
    }
    this.status = 'verbunden';
    if (!(await this.#resume())) this.profile = null;
  }

  signin(name: string, password: string): Promise<boolean> {
    return this.auth('signin', name, password);
  }

  signup(name: string, password: string, code: string): Promise<boolean> {
    return this.auth('signup', name, password, code);
  }

  /** The shared body of sign-in and sign-up; the password and the code go out exactly as typed. */
  async auth(kind: AuthKind, name: string, password: string, code = ''): Promise<boolean> {
    this.busy = true;
    this.error = '';
    try {
      if (this.mode === 'offline') {
        this.error = OFFLINE_SIGN_IN;
        return false;
      }
      if (isInsecureRemoteUrl(this.serverUrl)) {
        this.error = INSECURE_SIGN_IN;
        return false;
      }
      if (this.status !== 'verbunden') await this.connect();
      if (this.status !== 'verbunden') throw new Error('could not connect to the server');
      const tokens =
        kind === 'signup'
          ? await this.db.signup({ ...ACCESS, variables: { name: name.trim(), password, code } })
          : await this.db.signin({ ...ACCESS, variables: { name: name.trim(), password } });
      await this.saveSessionTokens(tokens);
      await this.loadProfile();
      return true;
    } catch (error) {
      this.error = authErrorText(error, kind, this.serverUrl);
      return false;
    } finally {
      this.busy = false;
    }
  }

  /** Reads the signed-in profile; a record without a role, or with one it does not know, is a member. */
  async loadProfile(): Promise<void> {
    const row = await single<{ id?: unknown; name?: unknown; role?: unknown } | undefined>(
      this.db,
      'SELECT meta::id(id) AS id, name, role FROM ONLY $auth',
    );
    if (typeof row?.id !== 'string' || typeof row.name !== 'string') {
      throw new Error('the signed-in profile could not be read');
    }
    const role = ROLES.find((known) => known === row.role) ?? 'mitglied';
    this.profile = { id: row.id, name: row.name, role };
  }

  /**
   * Deletes the signed-in profile on the server, then signs out. Success means the server
   * answered with the deleted record: a deletion it refuses answers with none. (Only its id is
   * asked back; the profile's other fields are no longer the profile's to read once it is gone.)
   */
  async deleteAccount(): Promise<boolean> {
    if (!this.profile) return false;
    try {
      const deleted = await single<unknown[]>(this.db, 'DELETE $auth RETURN id');
      if (!Array.isArray(deleted) || deleted.length === 0) throw new Error('not deleted');
    } catch {
      this.error = DELETE_FAILED;
      return false;
    }
    await this.signout();
    return true;
  }

  logout(): Promise<void> {
    return this.signout();
  }

  /**
   * Forgets the stored tokens and the profile, revokes the refresh token on the server so that a
   * copy of it is worthless, and ends the sign-in of the connection. Failures are ignored.
   */
  async signout(): Promise<void> {
    await this.#vault.clear().catch(() => undefined);
    this.profile = null;
    await this.db.revoke().catch(() => undefined);
    await this.db.invalidate().catch(() => undefined);
  }

  /** Signs the connection in again with the stored pair; false when there is none or it failed. */
  async #resume(): Promise<boolean> {
    // Tokens are credentials: they are not presented to another machine in the clear either.
    if (isInsecureRemoteUrl(this.serverUrl)) return false;
    const stored = await this.loadSessionTokens();
    if (!stored) return false;
    try {
      const renewed = await this.db.authenticate(stored);
      await this.saveSessionTokens(renewed);
      await this.loadProfile();
      return true;
    } catch {
      await this.#vault.clear().catch(() => undefined);
      await this.db.invalidate().catch(() => undefined);
      return false;
    }
  }

  /** The pair stored for the address in use, or null; a failure to read counts as none. */
  async loadSessionTokens(): Promise<SignInTokens | null> {
    return this.#vault.load(this.serverUrl).catch(() => null);
  }

  /** Keeps exactly the access and refresh token, bound to the address in use; failures are ignored. */
  async saveSessionTokens(tokens: Tokens | SignInTokens): Promise<void> {
    const pair: SignInTokens = { access: String(tokens.access) };
    if (tokens.refresh) pair.refresh = String(tokens.refresh);
    await this.#vault.save(this.serverUrl, pair).catch(() => undefined);
  }

  /**
   * The client publishes every pair it obtains, renewals included, and nothing when the sign-in
   * ended. A sign-in in progress keeps its own pair; once signed in, a renewed pair is kept, and
   * a sign-in the client ended by itself (a token it could not renew, a profile blocked or deleted
   * meanwhile) is a sign-out with a message, never a profile shown as signed in on a connection
   * that no longer acts as it.
   */
  #authChanged(tokens: Tokens | null): void {
    if (!this.profile) return;
    if (tokens) {
      void this.saveSessionTokens(tokens);
      return;
    }
    this.error = SIGNED_OUT_BY_SERVER;
    void this.signout();
  }

  async #close(): Promise<void> {
    await this.db.close().catch(() => undefined);
  }
}

export const AccountStore = new AccountState();
provideStores(AccountStore);
