// What the root layout starts once per document, and what it does on a change of profile.
import { AccountStore } from '$lib/account/account-store.svelte';
import { learningData } from '$lib/stores/learning-data.svelte';

/** Not awaited: each store keeps its own error text and nothing here may block the page. */
export function startShell(): void {
  void AccountStore.init();
}

/** Every page then sees the learning data of the store that owns it now. */
export async function profileChanged(): Promise<void> {
  await learningData.reload();
}
