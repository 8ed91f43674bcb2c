// What the root layout starts once per document, and what it does on a change of profile.
import { AccountStore } from '$lib/account/account-store.svelte';
import { documentRegistry } from '$lib/documents/lecture-documents';
import { learningData } from '$lib/stores/learning-data.svelte';

/**
 * Not awaited by the page: each store keeps its own error text and nothing here may block it.
 * Resolves once the stored lecture PDFs have been looked up; the first-run wizard opens only
 * then (`setupState.init()` follows here), so its document steps show the right state.
 */
export async function startShell(): Promise<void> {
  void AccountStore.init();
  await documentRegistry.init();
}

/** Every page then sees the learning data of the store that owns it now. */
export async function profileChanged(): Promise<void> {
  await learningData.reload();
}
