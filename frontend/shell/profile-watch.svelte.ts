import { untrack } from 'svelte';
import type { Profile } from '$lib/account/account-store.svelte';

/**
 * Calls `changed` once now and again after every change of the signed-in profile
 * (sign-in, sign-out, deletion). Returns the clean-up.
 */
export function watchProfile(
  account: { readonly profile: Profile | null },
  changed: () => void,
): () => void {
  return $effect.root(() => {
    $effect(() => {
      void account.profile;
      untrack(changed);
    });
  });
}
