// The one account object. It decides which store owns the learning data; callers fetch
// `store` and `userData` at the moment of use, so a change of profile switches every page.
import type { ProgressStore, UserData } from '$lib/stores/contracts';
import { LocalProgressStore } from '$lib/stores/local-progress-store';
import { LocalUserData } from '$lib/stores/local-user-data';
import { provideStores, type StoreSelector } from '$lib/stores/store-selector';
import { loadModeSetting, type OperatingMode } from './mode-setting';
import { serverDefaults } from './server-defaults';

export type ConnectionStatus =
  'getrennt' | 'offline' | 'verbinde' | 'verbunden' | 'nicht erreichbar';

export type Role = 'admin' | 'tutor' | 'mitglied';

export interface Profile {
  id: string;
  name: string;
  role: Role;
}

export class AccountState implements StoreSelector {
  status = $state<ConnectionStatus>('getrennt');
  mode = $state<OperatingMode>('offline');
  serverUrl = $state<string>(serverDefaults.url);
  profile = $state<Profile | null>(null);
  busy = $state(false);
  error = $state('');

  readonly local = new LocalProgressStore();
  readonly localData = new LocalUserData();
  started = false;

  /** The store of card progress that owns the data now; the device store while no profile is signed in. */
  get store(): ProgressStore {
    return this.local;
  }

  get userData(): UserData {
    return this.localData;
  }

  get localStore(): LocalProgressStore {
    return this.local;
  }

  get localUserData(): LocalUserData {
    return this.localData;
  }

  get canInvite(): boolean {
    return this.profile?.role === 'admin' || this.profile?.role === 'tutor';
  }

  get isAdmin(): boolean {
    return this.profile?.role === 'admin';
  }

  /** Reads the stored mode once per page; later calls return at once. */
  async init(): Promise<void> {
    if (this.started) return;
    this.started = true;
    const setting = loadModeSetting();
    this.mode = setting.mode;
    this.serverUrl = setting.url;
    if (setting.mode === 'offline') this.status = 'offline';
  }
}

export const AccountStore = new AccountState();
provideStores(AccountStore);
