// Which store owns the learning data is the account's decision, but the data layer must not
// import the account: the account provides itself here once, and learningData asks here at
// the moment of every load and write.
import type { ProgressStore, UserData } from './contracts';

/** The stores that own the learning data now; fetched anew for every use, never kept. */
export interface StoreSelector {
  readonly store: ProgressStore;
  readonly userData: UserData;
}

let provided: StoreSelector | null = null;

/** Called once by the account object when its module loads. */
export function provideStores(selector: StoreSelector): void {
  provided = selector;
}

export function selectedStores(): StoreSelector {
  if (!provided) throw new Error('no store selector provided: the account store provides it');
  return provided;
}
