import { courseChapters } from '$lib/content/course';
import type { OwnCard } from '$lib/stores/records';
import { escapeHtml } from '$lib/viz/format';
import { deckText } from './deck-text';
import type { StudyCard } from './types';

const blockBreak = /\r?\n\s*\r?\n/;
const lineBreak = /\r?\n/;

function isComment(line: string): boolean {
  return line.startsWith('#') && !line.startsWith('##');
}

/** Answer lines to HTML: "- " lines become list items, every other line a paragraph. */
export function renderAnswer(lines: readonly string[]): string {
  let html = '';
  let inList = false;
  for (const line of lines) {
    if (line.startsWith('- ')) {
      if (!inList) html += '<ul>';
      inList = true;
      html += `<li>${line.slice(2)}</li>`;
    } else {
      if (inList) html += '</ul>';
      inList = false;
      html += `<p>${line}</p>`;
    }
  }
  return inList ? html + '</ul>' : html;
}

/**
 * Reads the deck's line format. A card's id is its section label and its position in the
 * section, so blocks without an answer line must not use up a position.
 */
export function parseDeck(text: string): StudyCard[] {
  const cards: StudyCard[] = [];
  let chapter = '1';
  let section = '';
  let anchor = '';
  let position = 0;
  for (const block of text.split(blockBreak)) {
    const lines = block
      .split(lineBreak)
      .map((line) => line.trim())
      .filter((line) => line !== '' && !isComment(line));
    if (lines.length === 0) continue;
    if (lines[0].startsWith('##')) {
      const fields = lines[0]
        .slice(2)
        .split('|')
        .map((field) => field.trim());
      chapter = fields[0] ?? '';
      section = fields[1] ?? '';
      anchor = fields[2] ?? '';
      position = 0;
      lines.shift();
      if (lines.length === 0) continue;
    }
    const answerAt = lines.findIndex((line) => line.startsWith('A:'));
    if (answerAt < 0) continue;
    const question = lines
      .slice(0, answerAt)
      .join(' ')
      .replace(/^Q:\s*/, '');
    const answerLines = [lines[answerAt].replace(/^A:\s*/, ''), ...lines.slice(answerAt + 1)];
    position += 1;
    cards.push({
      id: `${section}#${position}`,
      ch: chapter,
      sec: section,
      link: anchor,
      q: question,
      a: renderAnswer(answerLines),
      text: `${question} ${answerLines.join(' ')}`.toLowerCase(),
    });
  }
  return cards;
}

/** The built-in deck in deck order, parsed once when the module loads. */
export const builtinCards: readonly StudyCard[] = parseDeck(deckText);

/** An own card as a study card; whatever the student typed is shown as text, never as markup. */
export function ownCardToCard(card: OwnCard): StudyCard {
  const position = courseChapters.findIndex(
    (chapter) =>
      chapter.id === card.topic || chapter.topics.some((topic) => topic.id === card.topic),
  );
  const chapter = position >= 0 ? courseChapters[position] : undefined;
  const topic = chapter?.topics.find((candidate) => candidate.id === card.topic);
  const answerLines = card.a
    .split(lineBreak)
    .map((line) => escapeHtml(line.trim()))
    .filter((line) => line !== '');
  return {
    id: `own:${card.id}`,
    ch: String(position + 1),
    sec: topic ? `${topic.sec} ${topic.title}` : (chapter?.title ?? 'Eigene Karte'),
    link: topic?.id ?? chapter?.topics[0]?.id ?? '',
    q: escapeHtml(card.q).replace(/\r?\n/g, '<br>'),
    a: renderAnswer(answerLines),
    text: `${card.q} ${card.a}`.toLowerCase(),
    own: card.id,
  };
}
