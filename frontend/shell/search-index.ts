// The global search: one entry per chapter, topic, sheet task, textbook group, flashcard and
// topic note, each with a normalised text that every query word must occur in and a heading
// that raises its rank. The course and the deck never change at run time, so their entries
// are built once, on the first search; own cards and notes are rebuilt when they change.
import { builtinCards, ownCardToCard } from '$lib/cards/flashcard-deck';
import type { StudyCard } from '$lib/cards/types';
import { courseChapters } from '$lib/content/course';
import type { Chapter, ChapterId, Topic, TopicId } from '$lib/content/types';
import { typicalMistakes } from '$lib/content/typical-mistakes';
import { printedPage, scriptPageMap } from '$lib/documents/script-pages';
import {
  bookById,
  bookGroups,
  sheetSectionTitles,
  sheetTasks,
  type BookGroup,
  type SheetTask,
} from '$lib/exercises/exercise-catalog';
import type { NoteMap, OwnCard } from '$lib/stores/records';
import { escapeHtml } from '$lib/viz/format';
import { cutText, displayText, normalizeSearchText, searchableText } from './search-text';

export type SearchKind = 'Abschnitt' | 'Notiz' | 'Karte' | 'Übung';

export type SearchTarget =
  { chapter: ChapterId; anchor: string } | { cards: string } | { exercises: true };

export interface SearchEntry {
  kind: SearchKind;
  title: string;
  sub: string;
  target: SearchTarget;
  /** normalised; every query word must occur in it */
  text: string;
  /** normalised; query words found here raise the rank */
  head: string;
}

/** Subtracted from the score, so at equal headings sections come first, exercises last. */
export const kindRank: Readonly<Record<SearchKind, number>> = {
  Abschnitt: 0,
  Notiz: 1,
  Karte: 2,
  Übung: 3,
};

/** A word in the heading outweighs any difference of kind. */
const HEAD_WEIGHT = 10;
export const RESULT_LIMIT = 40;
/** Book groups list this many labels in their sub line before " …". */
const SHOWN_LABELS = 8;
/** The flashcard page is handed the first words of a card's own search text. */
const CARD_QUERY_WORDS = 6;

const normalized = (...parts: (string | undefined)[]) =>
  normalizeSearchText(parts.filter((part) => part).join(' '));

interface Place {
  chapter: Chapter;
  topic?: Topic;
}

const places = new Map<ChapterId | TopicId, Place>(
  courseChapters.flatMap((chapter) => [
    [chapter.id, { chapter }] as const,
    ...chapter.topics.map((topic) => [topic.id, { chapter, topic }] as const),
  ]),
);

/** "<sec> <title>" of a topic, the title of a chapter. */
const placeName = ({ chapter, topic }: Place) =>
  topic ? `${topic.sec} ${topic.title}` : chapter.title;

function scriptPage(id: ChapterId | TopicId): number | undefined {
  return Object.hasOwn(scriptPageMap, id) ? printedPage(scriptPageMap[id]) : undefined;
}

function chapterEntry(chapter: Chapter): SearchEntry {
  const page = scriptPage(chapter.id);
  return {
    kind: 'Abschnitt',
    title: chapter.title,
    sub: page === undefined ? '' : `Skript ab S. ${page}`,
    target: { chapter: chapter.id, anchor: chapter.id },
    text: normalized(chapter.title, chapter.small, searchableText(chapter.lead)),
    head: normalized(chapter.title),
  };
}

function topicEntry(chapter: Chapter, topic: Topic): SearchEntry {
  const page = scriptPage(topic.id);
  const mistakes = (typicalMistakes[topic.id] ?? []).map(searchableText);
  return {
    kind: 'Abschnitt',
    title: `${topic.sec} ${topic.title}`,
    sub: chapter.nav + (page === undefined ? '' : ` · Skript S. ${page}`),
    target: { chapter: chapter.id, anchor: topic.id },
    text: normalized(topic.sec, topic.title, topic.nav, searchableText(topic.explain), ...mistakes),
    head: normalized(topic.title, topic.nav),
  };
}

function sheetTaskEntry(task: SheetTask): SearchEntry {
  const place = places.get(task.target);
  const section = sheetSectionTitles[task.sec] ?? '';
  const placeTitle = place?.topic?.title ?? place?.chapter.title;
  return {
    kind: 'Übung',
    title: `Aufgabe ${task.sec} ${task.letter}) · ${section}`,
    sub: `Übungsblatt mit Lösung · ${place ? placeName(place) : ''}`,
    target: { chapter: place?.chapter.id ?? 'kap1', anchor: task.target },
    text: normalized('aufgabe', task.sec, task.sec + task.letter, section, placeTitle),
    head: normalized(`${task.sec}${task.letter} ${section}`),
  };
}

function bookGroupEntry(group: BookGroup): SearchEntry {
  const book = bookById(group.book);
  const labels =
    group.items.length > SHOWN_LABELS
      ? `${group.items.slice(0, SHOWN_LABELS).join(', ')} …`
      : group.items.join(', ');
  return {
    kind: 'Übung',
    title: `${book?.author ?? group.book}: ${group.title}`,
    sub: labels,
    target: { exercises: true },
    text: normalized(book?.author, book?.title, group.title, ...group.items),
    head: normalized(group.title),
  };
}

/** A card of the deck or an own card made into a study card. */
export function cardSearchEntry(card: StudyCard): SearchEntry {
  return {
    kind: 'Karte',
    title: cutText(displayText(card.q)),
    sub: `Kap. ${card.ch} · ${card.sec}` + (card.own === undefined ? '' : ' · eigene Karte'),
    // the beginning of the card's own text, so the flashcard page's filter always finds it
    target: { cards: card.text.split(' ').slice(0, CARD_QUERY_WORDS).join(' ') },
    text: normalized(searchableText(card.q), searchableText(card.a)),
    head: normalized(searchableText(card.q)),
  };
}

/** A topic or chapter note; card notes and notes of ids the course does not know give none. */
export function noteSearchEntry(key: string, text: string): SearchEntry | null {
  if (!key.startsWith('topic:')) return null;
  const id = key.slice('topic:'.length);
  const place = places.get(id);
  if (!place) return null;
  return {
    kind: 'Notiz',
    // typed text: escaped first, so a "<" the student typed is shown, never read as a tag
    title: cutText(displayText(escapeHtml(text))),
    sub: `Deine Notiz · ${placeName(place)}`,
    target: { chapter: place.chapter.id, anchor: id },
    text: normalizeSearchText(text),
    head: '',
  };
}

/** The entries of the student's own cards (in list order), then of the topic notes. */
export function extraEntries(
  ownCards: readonly OwnCard[],
  notes: Readonly<NoteMap>,
): SearchEntry[] {
  const entries = ownCards.map((card) => cardSearchEntry(ownCardToCard(card)));
  for (const [key, note] of Object.entries(notes)) {
    const entry = noteSearchEntry(key, note.text);
    if (entry) entries.push(entry);
  }
  return entries;
}

/** Chapters each followed by their topics, then the sheet tasks, then the textbook groups. */
export function buildStaticIndex(): SearchEntry[] {
  return [
    ...courseChapters.flatMap((chapter) => [
      chapterEntry(chapter),
      ...chapter.topics.map((topic) => topicEntry(chapter, topic)),
    ]),
    ...sheetTasks.map(sheetTaskEntry),
    ...bookGroups.map(bookGroupEntry),
  ];
}

let staticIndex: SearchEntry[] | null = null;
let cardIndex: SearchEntry[] | null = null;

/** At most `limit` entries holding every query word, best first; equal scores keep their order. */
export function searchEntries(
  query: string,
  extra: readonly SearchEntry[],
  limit = RESULT_LIMIT,
): SearchEntry[] {
  const words = normalizeSearchText(query).split(/\s+/).filter(Boolean);
  if (words.length === 0) return [];
  staticIndex ??= buildStaticIndex();
  cardIndex ??= builtinCards.map(cardSearchEntry);
  const scored: { entry: SearchEntry; score: number }[] = [];
  for (const candidates of [staticIndex, extra, cardIndex]) {
    for (const entry of candidates) {
      if (!words.every((word) => entry.text.includes(word))) continue;
      const inHead = words.filter((word) => entry.head.includes(word)).length;
      scored.push({ entry, score: HEAD_WEIGHT * inHead - kindRank[entry.kind] });
    }
  }
  // Array sort is stable, so equal scores keep the candidate order.
  scored.sort((a, b) => b.score - a.score);
  return scored.slice(0, limit).map(({ entry }) => entry);
}
