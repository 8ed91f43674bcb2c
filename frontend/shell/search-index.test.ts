import { describe, expect, it } from 'vitest';
import { builtinCards, ownCardToCard } from '$lib/cards/flashcard-deck';
import { courseChapters } from '$lib/content/course';
import { bookGroups } from '$lib/exercises/exercise-catalog';
import {
  buildStaticIndex,
  cardSearchEntry,
  extraEntries,
  kindRank,
  noteSearchEntry,
  searchEntries,
  type SearchEntry,
} from './search-index';
import { searchTargetUrl } from './search-target';
import { cutText, displayText, normalizeSearchText, searchableText } from './search-text';

const T = '2026-09-01T10:00:00.000Z';
const own = (id: string, q: string, a = 'Antwort', topic = 'vektoren') => ({
  id,
  topic,
  q,
  a,
  created: T,
});

describe('search texts', () => {
  it.each([
    ['Übung', 'ubung'],
    ['Gauß-Verfahren', 'gauss-verfahren'],
    ['STRASSE', 'strasse'],
    ['Ähnlichkeit', 'ahnlichkeit'],
    ['façade naïve', 'facade naive'],
    ['ÉCOLE', 'ecole'],
    ['ẞ', 'ss'],
  ])('normalizeSearchText(%j) is %j', (text, expected) => {
    expect(normalizeSearchText(text)).toBe(expected);
  });

  it.each([
    ['<p>Der <b>Rang</b> einer Matrix</p>', 'Der Rang einer Matrix'],
    ['a&nbsp;b &lt; c &gt; d &amp; e', 'a b c d e'],
    ['\\(\\lambda\\cdot x^2_{i}\\)', 'lambda cdot x 2 i'],
    ['\\[\\det(A)\\neq 0\\]', 'det (A) neq 0'],
    ['Kosten $5', 'Kosten 5'],
    ['  viel\n\tRaum  ', 'viel Raum'],
  ])('searchableText(%j) is %j', (html, expected) => {
    expect(searchableText(html)).toBe(expected);
  });

  it.each([
    ['<p>Was ist <b>ein</b> Vektor?</p>', 'Was ist ein Vektor?'],
    ['Zeile 1<br>Zeile 2', 'Zeile 1 Zeile 2'],
    ['\\(\\mathbf{v}\\cdot\\mathbb{R}^n\\)', 'vcdotR^n'],
    ['\\(\\operatorname{rang}(A)\\) und \\(\\text{für alle } x\\)', 'rang(A) und für alle x'],
    ['&lt;b&gt;fett&lt;/b&gt; &amp;lt;', '<b>fett</b> &lt;'],
    ['&quot;zitiert&quot; &#39;so&#39;', '"zitiert" \'so\''],
    ['\\[a\\]', 'a'],
    ['\\(\\mathbf f:\\mathbb R^n\\)', 'f:R^n'],
  ])('displayText(%j) is %j', (html, expected) => {
    expect(displayText(html)).toBe(expected);
  });

  it('cuts long titles at 110 characters', () => {
    expect(cutText('x'.repeat(110))).toBe('x'.repeat(110));
    expect(cutText('x'.repeat(111))).toBe(`${'x'.repeat(110)} …`);
  });
});

describe('the index', () => {
  const index = buildStaticIndex();

  it('holds the chapters each followed by their topics, then the sheet tasks and the book groups', () => {
    const sections = index.filter((entry) => entry.kind === 'Abschnitt');
    expect(sections).toHaveLength(8 + 63);
    expect(sections[0]).toMatchObject({
      title: courseChapters[0].title,
      sub: 'Skript ab S. 3',
      target: { chapter: 'kap1', anchor: 'kap1' },
    });
    const mengen = courseChapters[0].topics[0];
    expect(sections[1]).toMatchObject({
      title: `${mengen.sec} ${mengen.title}`,
      sub: `${courseChapters[0].nav} · Skript S. 3`,
      target: { chapter: 'kap1', anchor: mengen.id },
    });
    expect(index.filter((entry) => entry.kind === 'Übung')).toHaveLength(204 + bookGroups.length);
  });

  it('names a sheet task by section and letter and opens it at its topic', () => {
    const kreuzprodukt = courseChapters[1].topics.find((topic) => topic.id === 'kreuzprodukt')!;
    const task = index.find((entry) => entry.title.startsWith('Aufgabe 1.5 k)'))!;
    expect(task).toMatchObject({
      title: 'Aufgabe 1.5 k) · Vektorrechnung',
      sub: `Übungsblatt mit Lösung · ${kreuzprodukt.sec} ${kreuzprodukt.title}`,
      target: { chapter: 'kap2', anchor: 'kreuzprodukt' },
    });
    expect(searchEntries('1.5k', [])[0]).toEqual(task);
    const chapterTask = index.find((entry) => entry.title.startsWith('Aufgabe 1.2 a)'))!;
    expect(chapterTask.sub).toBe(`Übungsblatt mit Lösung · ${courseChapters[0].title}`);
    expect(chapterTask.target).toEqual({ chapter: 'kap1', anchor: 'kap1' });
  });

  it('lists the first eight labels of a larger book group, then " …"', () => {
    const big = bookGroups.find((group) => group.items.length > 8)!;
    const entry = index.find(
      (e) =>
        e.kind === 'Übung' && e.title.endsWith(`: ${big.title}`) && e.sub.startsWith(big.items[0]),
    )!;
    expect(entry.sub).toBe(`${big.items.slice(0, 8).join(', ')} …`);
    const small = bookGroups.find((group) => group.items.length <= 8)!;
    expect(index.some((e) => e.sub === small.items.join(', '))).toBe(true);
  });

  it('hands the flashcard page the beginning of the card’s own text, which its filter finds', () => {
    for (const card of [
      ...builtinCards,
      ownCardToCard(own('l1', 'Erste  Zeile\n\\(x<y\\) <b>nicht</b> fett')),
    ]) {
      const { target } = cardSearchEntry(card) as { target: { cards: string } };
      expect(card.text.includes(target.cards.trim().toLowerCase())).toBe(true);
      expect(target.cards.split(' ').length).toBeLessThanOrEqual(6);
    }
  });

  it('makes entries of own cards and topic notes only, and shows typed text as typed', () => {
    const vektoren = courseChapters[1].topics.find((topic) => topic.id === 'vektoren')!;
    const entries = extraEntries([own('l1', '<i>Was</i> ist 1 < 2 > 0?')], {
      'topic:mengen': { text: 'Vorsicht: a<b und b>c', updated: T },
      'topic:kap3': { text: 'Kapitelnotiz', updated: T },
      'card:2.7 Kreuzprodukt#2': { text: 'Kartennotiz', updated: T },
      'topic:gibtesnicht': { text: 'weg', updated: T },
    });
    expect(entries.map((entry) => [entry.kind, entry.title, entry.sub])).toEqual([
      [
        'Karte',
        '<i>Was</i> ist 1 < 2 > 0?',
        `Kap. 2 · ${vektoren.sec} ${vektoren.title} · eigene Karte`,
      ],
      ['Notiz', 'Vorsicht: a<b und b>c', 'Deine Notiz · 1.1 Mengen und Mengenoperationen'],
      ['Notiz', 'Kapitelnotiz', `Deine Notiz · ${courseChapters[2].title}`],
    ]);
    expect(entries[2].target).toEqual({ chapter: 'kap3', anchor: 'kap3' });
  });

  it.each([
    ['a card note', 'card:own:l1'],
    ['an unknown topic', 'topic:unbekannt'],
    ['a prototype member', 'topic:constructor'],
    ['another key', 'notiz:mengen'],
  ])('gives no note entry for %s', (_, key) => {
    expect(noteSearchEntry(key, 'Text')).toBeNull();
  });
});

describe('searchEntries', () => {
  const titles = (entries: SearchEntry[]) => entries.map((entry) => entry.title);

  it('finds accented text without its accents', () => {
    expect(searchEntries('ubung', []).length).toBeGreaterThan(0);
    expect(searchEntries('ubung', []).every((e) => e.text.includes('ubung'))).toBe(true);
    expect(titles(searchEntries('gauss', [])).some((title) => title.includes('Gauß'))).toBe(true);
  });

  it.each(['', '   ', '\t\n'])('finds nothing for the query %j', (query) => {
    expect(searchEntries(query, [])).toEqual([]);
  });

  it('needs every word, ranks heading hits by kind, and keeps the candidate order at equal scores', () => {
    const note = noteSearchEntry('topic:kreuzprodukt', 'Kreuzprodukt mit der Rechte-Hand-Regel')!;
    const card = cardSearchEntry(ownCardToCard(own('l1', 'Kreuzprodukt von e1 und e2?')));
    const results = searchEntries('kreuzprodukt', [card, note]);
    const scores = results.map(
      (e) => 10 * (e.head.includes('kreuzprodukt') ? 1 : 0) - kindRank[e.kind],
    );
    expect([...scores].sort((a, b) => b - a)).toEqual(scores);
    expect(results[0]).toMatchObject({ kind: 'Abschnitt', target: { anchor: 'kreuzprodukt' } });
    // a note never earns the heading bonus: −1, behind every heading hit
    expect(results.indexOf(note)).toBeGreaterThan(
      results.findLastIndex((e) => e.head.includes('kreuzprodukt')),
    );
    // at equal scores the own card (extra) comes before the deck's cards
    const cards = results.filter((e) => e.kind === 'Karte' && e.head.includes('kreuzprodukt'));
    expect(cards[0]).toBe(card);
    expect(searchEntries('kreuzprodukt rechte-hand-regel', [note])).toContain(note);
    expect(searchEntries('kreuzprodukt zzzz', [note])).toEqual([]);
  });

  it('ranks a topic heading above a card that has the word only in its answer, and above a task heading', () => {
    const answerOnly = cardSearchEntry(
      ownCardToCard(own('l2', 'Was misst der Rang?', 'Vektorrechnung zählt')),
    );
    const results = searchEntries('vektorrechnung', [answerOnly]);
    const task = results.findIndex((e) => e.title.startsWith('Aufgabe 1.5'));
    expect(task).toBeGreaterThanOrEqual(0);
    expect(results.indexOf(answerOnly)).toBeGreaterThan(task);
    const [first] = searchEntries('gauss', []);
    expect(first.kind).toBe('Abschnitt');
  });

  it('returns at most the limit', () => {
    expect(searchEntries('e', [])).toHaveLength(40);
    expect(searchEntries('e', [], 5)).toHaveLength(5);
  });
});

describe('searchTargetUrl', () => {
  it.each([
    [{ chapter: 'kap2', anchor: 'kreuzprodukt' }, /visualisierungen\/kap2#kreuzprodukt$/],
    [
      { cards: 'was ist ein 50% "vektor"?' },
      /karteikarten\?q=was%20ist%20ein%2050%25%20%22vektor%22%3F$/,
    ],
    [{ exercises: true }, /uebungen$/],
  ] as const)('%j', (target, expected) => {
    const entry = {
      kind: 'Abschnitt',
      title: '',
      sub: '',
      text: '',
      head: '',
      target,
    } as SearchEntry;
    expect(searchTargetUrl(entry)).toMatch(expected);
  });
});
