import { LearningDataStore } from './learning-data-store.svelte';
import { selectedStores } from './store-selector';

/** The one store of exercise states, notes and own cards; it writes through the selected `userData`. */
export const learningData = new LearningDataStore(() => selectedStores().userData);
