import type { Surreal } from 'surrealdb';
import type { ProgressStore } from '$lib/stores/contracts';
import type { CardKey, CardProgress, ProgressMap } from '$lib/stores/records';
import { isLater } from '$lib/stores/time-order';
import { keyedBy, single, written } from './server-query';

/**
 * The signed-in profile's card progress on the server, one record per card, keyed by the pair of
 * the profile and the card. Failures reject; the caller reports them.
 */
export class ServerProgressStore implements ProgressStore {
  readonly db: Surreal;

  constructor(db: Surreal) {
    this.db = db;
  }

  async load(): Promise<ProgressMap> {
    const rows = await single<({ card: CardKey } & CardProgress)[]>(
      this.db,
      'SELECT card, box, reviewed FROM progress',
    );
    return keyedBy(rows, 'card');
  }

  async save(card: CardKey, progress: CardProgress): Promise<void> {
    await written(
      this.db,
      'UPSERT progress:[$auth.id, $card] SET card = $card, box = $box, reviewed = <datetime>$reviewed',
      { card, box: progress.box, reviewed: progress.reviewed },
    );
  }

  async reset(): Promise<void> {
    await single(this.db, 'DELETE progress');
  }

  async removeMany(cards: readonly CardKey[]): Promise<void> {
    await single(this.db, 'DELETE progress WHERE card IN $ids', { ids: [...cards] });
  }

  /**
   * Copies the device's entries that the profile lacks or holds with an earlier review, one
   * after another, and answers how many it chose; it stops at the first failed save.
   */
  async importFrom(map: ProgressMap): Promise<number> {
    const mine = await this.load();
    const chosen = Object.entries(map).filter(
      ([card, progress]) => !mine[card] || isLater(progress.reviewed, mine[card].reviewed),
    );
    for (const [card, progress] of chosen) await this.save(card, progress);
    return chosen.length;
  }
}
