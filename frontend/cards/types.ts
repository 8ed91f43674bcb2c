import type { TopicId } from '$lib/content/types';
import type { CardKey } from '$lib/stores/records';

/** One card as the trainer, search and status pages see it, built-in or own. */
export interface StudyCard {
  id: CardKey;
  /** Chapter number "1" to "8"; "0" for an own card whose topic is unknown. */
  ch: string;
  sec: string;
  /** Topic the card links to; empty when there is none. */
  link: TopicId;
  /** Question as HTML with TeX. */
  q: string;
  /** Answer as HTML with TeX. */
  a: string;
  /** Lower-cased search text. */
  text: string;
  /** The own card's id; absent on built-in cards. */
  own?: string;
}
