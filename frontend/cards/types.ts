import type { TopicId } from '$lib/content/types';

/** A built-in card's "section label#position", or "own:" plus an own card's id. */
export type CardKey = string;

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

/** A card the student wrote; `topic` holds a topic id or a chapter id. */
export interface OwnCard {
  id: string;
  topic: string;
  q: string;
  a: string;
  created: string;
}
