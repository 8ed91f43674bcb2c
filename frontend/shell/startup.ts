// What the root layout starts once per document, and what it does on a change of profile.
import { AccountStore } from '$lib/account/account-store.svelte';
import { CommentStore } from '$lib/account/comment-store.svelte';
import { documentRegistry } from '$lib/documents/lecture-documents';
import { learningData } from '$lib/stores/learning-data.svelte';
import { setupState } from './setup-state.svelte';

/**
 * Not awaited by the page: each store keeps its own error text and nothing here may block it.
 * The first-run wizard opens only once the stored lecture PDFs have been looked up, so its
 * document steps show the right state.
 */
export async function startShell(): Promise<void> {
  void AccountStore.init();
  try {
    await documentRegistry.init();
  } finally {
    setupState.init();
  }
}

/** Every page then sees the learning data of the store that owns it now, and its comment counts. */
export async function profileChanged(): Promise<void> {
  await learningData.reload();
  await CommentStore.refresh();
}
