// The copy of a signed-in profile's learning state onto the device, made before the switch to
// the offline mode. The merge only adds to the device and only reads the profile; an entry of
// the profile that it would have to leave out fails the copy, so the switch never goes ahead
// with the device missing something the student believes it holds.
import { exportBackup, mergeBackup } from '$lib/stores/backup';
import type { AccountState } from './account-store.svelte';

type CopyingAccount = Pick<
  AccountState,
  'profile' | 'store' | 'userData' | 'localStore' | 'localUserData'
>;

export async function copyProfileToDevice(account: CopyingAccount): Promise<void> {
  if (!account.profile) throw new Error('no profile is signed in');
  const profile = await exportBackup(account.store, account.userData);
  const counts = await mergeBackup(profile, account.localStore, account.localUserData);
  if (counts.skipped > 0) {
    throw new Error(`${counts.skipped} entries of the profile could not be copied`);
  }
}
