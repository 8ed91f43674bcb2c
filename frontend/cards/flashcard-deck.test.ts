import { describe, expect, it } from 'vitest';
import { ownCardToCard, parseDeck, renderAnswer } from './flashcard-deck';
import type { OwnCard } from '$lib/stores/records';

describe('parseDeck', () => {
  const cases: {
    name: string;
    text: string;
    expected: { id: string; ch: string; link: string; q: string; a: string }[];
  }[] = [
    {
      name: 'single "#" lines are comments, "##" opens a section',
      text: '# Kopf\n# noch ein Kommentar\n\n## 2 | 2.7 Kreuzprodukt | kreuzprodukt\n# mitten im Block\nQ: Frage?\nA: Antwort',
      expected: [
        {
          id: '2.7 Kreuzprodukt#1',
          ch: '2',
          link: 'kreuzprodukt',
          q: 'Frage?',
          a: '<p>Antwort</p>',
        },
      ],
    },
    {
      name: 'a block without "A:" uses no position',
      text: '##3|3.5 Determinanten|determinante\nQ: erste\nA: eins\n\nQ: ohne Antwortzeile\n\nQ: zweite\nA: zwei',
      expected: [
        { id: '3.5 Determinanten#1', ch: '3', link: 'determinante', q: 'erste', a: '<p>eins</p>' },
        { id: '3.5 Determinanten#2', ch: '3', link: 'determinante', q: 'zweite', a: '<p>zwei</p>' },
      ],
    },
    {
      name: 'a list followed by a paragraph closes the list first',
      text: '## 1 | 1.1 Mengen | mengen\nQ: Liste?\nA: - a\n- b\nDanach ein Absatz.\n- c',
      expected: [
        {
          id: '1.1 Mengen#1',
          ch: '1',
          link: 'mengen',
          q: 'Liste?',
          a: '<ul><li>a</li><li>b</li></ul><p>Danach ein Absatz.</p><ul><li>c</li></ul>',
        },
      ],
    },
    {
      name: 'CRLF line ends and blank lines holding white space',
      text: '## 5 | 5.1 Folgen | folgen\r\nQ: eins\r\nA: a\r\n  \r\nQ: zwei\r\nA: b\r\nzweiter Absatz\r\n',
      expected: [
        { id: '5.1 Folgen#1', ch: '5', link: 'folgen', q: 'eins', a: '<p>a</p>' },
        {
          id: '5.1 Folgen#2',
          ch: '5',
          link: 'folgen',
          q: 'zwei',
          a: '<p>b</p><p>zweiter Absatz</p>',
        },
      ],
    },
    {
      name: 'cards before the first section belong to chapter 1 without label',
      text: 'Q: vorab\nA: x\n\n## 4 | 4.2 Parabel | parabel\n\nQ: danach\nA: y',
      expected: [
        { id: '#1', ch: '1', link: '', q: 'vorab', a: '<p>x</p>' },
        { id: '4.2 Parabel#1', ch: '4', link: 'parabel', q: 'danach', a: '<p>y</p>' },
      ],
    },
    {
      name: 'a section line below the first line and a second "Q:" are plain lines',
      text: '## 6 | 6.3 Taylor | taylor\nQ: mehrzeilige\nFrage\nA: eins\nQ: keine neue Karte\n## 7 | x | y',
      expected: [
        {
          id: '6.3 Taylor#1',
          ch: '6',
          link: 'taylor',
          q: 'mehrzeilige Frage',
          a: '<p>eins</p><p>Q: keine neue Karte</p><p>## 7 | x | y</p>',
        },
      ],
    },
    {
      name: 'a new section restarts the positions',
      text: '## 8 | 8.3 Tangentialebene | tangentialebene\nQ: a\nA: 1\n\n## 8 | 8.5 Fehlerrechnung | fehlerrechnung\nQ: b\nA: 2',
      expected: [
        { id: '8.3 Tangentialebene#1', ch: '8', link: 'tangentialebene', q: 'a', a: '<p>1</p>' },
        { id: '8.5 Fehlerrechnung#1', ch: '8', link: 'fehlerrechnung', q: 'b', a: '<p>2</p>' },
      ],
    },
  ];

  it.each(cases)('$name', ({ text, expected }) => {
    expect(parseDeck(text).map(({ id, ch, link, q, a }) => ({ id, ch, link, q, a }))).toEqual(
      expected,
    );
  });

  it('keeps list markers, TeX and tags in the lower-cased search text', () => {
    const [card] = parseDeck(
      '## 2 | 2.7 Kreuzprodukt | kreuzprodukt\nQ: Was ist \\(\\mathbf X\\)?\nA: - <b>Senkrecht</b>\n- Länge',
    );
    expect(card.sec).toBe('2.7 Kreuzprodukt');
    expect(card.text).toBe('was ist \\(\\mathbf x\\)? - <b>senkrecht</b> - länge');
    expect(card.own).toBeUndefined();
  });
});

describe('renderAnswer', () => {
  it.each([
    { lines: ['- a'], html: '<ul><li>a</li></ul>' },
    { lines: ['x', '- a', '- b'], html: '<p>x</p><ul><li>a</li><li>b</li></ul>' },
    { lines: [''], html: '<p></p>' },
    { lines: ['-kein Punkt', '<b>x</b>'], html: '<p>-kein Punkt</p><p><b>x</b></p>' },
  ])('$lines', ({ lines, html }) => {
    expect(renderAnswer(lines)).toBe(html);
  });
});

describe('ownCardToCard', () => {
  const own = (topic: string, q = 'Frage', a = 'Antwort'): OwnCard => ({
    id: 'k7',
    topic,
    q,
    a,
    created: '2026-01-01T00:00:00.000Z',
  });

  it.each([
    {
      topic: 'kreuzprodukt',
      ch: '2',
      sec: '2.7 · 2.8 Kreuzprodukt und Spatprodukt',
      link: 'kreuzprodukt',
    },
    {
      topic: 'kap3',
      ch: '3',
      sec: 'Kapitel 3 · Lineare Gleichungssysteme und Matrizen',
      link: 'interpolation',
    },
    {
      topic: 'ausgleich2',
      ch: '8',
      sec: '8.7 Ausgleichsrechnung als Extremwertaufgabe',
      link: 'ausgleich2',
    },
    { topic: 'gibtsnicht', ch: '0', sec: 'Eigene Karte', link: '' },
  ])('topic $topic', ({ topic, ch, sec, link }) => {
    expect(ownCardToCard(own(topic))).toMatchObject({ id: 'own:k7', ch, sec, link, own: 'k7' });
  });

  it('shows typed characters literally and keeps them raw in the search text', () => {
    const card = ownCardToCard(own('mengen', 'Ist a < b & c?\r\nZweite Zeile', 'x > 0'));
    expect(card.q).toBe('Ist a &lt; b &amp; c?<br>Zweite Zeile');
    expect(card.a).toBe('<p>x &gt; 0</p>');
    expect(card.text).toBe('ist a < b & c?\r\nzweite zeile x > 0');
  });

  it('turns list lines into a list and drops blank answer lines', () => {
    const card = ownCardToCard(
      own('mengen', 'F', '  erste  \n\n   \n- \\(\\mathbb R\\)\n<i>zweite</i>\n'),
    );
    expect(card.a).toBe(
      '<p>erste</p><ul><li>\\(\\mathbb R\\)</li></ul><p>&lt;i&gt;zweite&lt;/i&gt;</p>',
    );
  });
});
