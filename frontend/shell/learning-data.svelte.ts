import { AccountStore } from '$lib/account/account-store.svelte';
import { LearningDataStore } from './learning-data-store.svelte';

/** The one store of exercise states, notes and own cards; it writes through `AccountStore.userData`. */
export const learningData = new LearningDataStore(() => AccountStore.userData);
