import { chapterItemRange as ch, itemList as list, itemRange as range } from './item-labels';
import type { Book, BookGroup } from './types';

/** The four textbooks of the reading list, in the order they are shown. */
export const textbooks: readonly Book[] = Object.freeze([
  {
    id: 'quarzbach',
    author: 'Quarzbach',
    title: 'Mathematik für Ingenieure und Naturwissenschaftler – Klausur- und Übungsaufgaben',
  },
  { id: 'felsgrund', author: 'Felsgrund', title: 'Übungsaufgaben zur Mathematik für Ingenieure' },
  {
    id: 'moorlicht',
    author: 'Moorlicht',
    title: 'Aufgaben und Lösungen zur Mathematik für den Studienstart',
  },
  { id: 'tannwiese', author: 'Tannwiese', title: 'Arbeitsbuch Höhere Mathematik in Rezepten' },
]);

/** A builder of one book's groups: (title, targets, items) → frozen group. */
function groupsOf(book: string) {
  return (title: string, targets: string[], items: string[]): BookGroup =>
    Object.freeze({ book, title, targets: Object.freeze(targets), items: Object.freeze(items) });
}

const quarzbach = groupsOf('quarzbach');
const felsgrund = groupsOf('felsgrund');
const moorlicht = groupsOf('moorlicht');
const tannwiese = groupsOf('tannwiese');

/** The 53 groups of book exercises, book by book in the order of `textbooks`. */
export const bookGroups: readonly BookGroup[] = Object.freeze([
  quarzbach('Vektorrechnung', ['kap2'], list('I1, I2, I4, I5, I6, I8, I10, I11, I12, I13, I14')),
  quarzbach(
    'Geraden und Ebenen',
    ['geraden', 'ebenen'],
    list(
      'I18, I19, I20, I21, I22, I23, I24, I29, I30, I31, I32, I34, I35, I36, I37, I38, I39, I40',
    ),
  ),
  quarzbach('Rechenoperationen mit Matrizen', ['matmul'], range('J', 1, 7)),
  quarzbach('Determinanten', ['determinante'], range('J', 8, 22, [21])),
  quarzbach('Reguläre und singuläre Matrizen, Inverse', ['loesbarkeit'], range('J', 23, 31)),
  quarzbach('Lineare Gleichungssysteme', ['gauss', 'loesbarkeit'], range('J', 40, 54)),
  quarzbach('Eigenwertprobleme', ['eigenwerte'], range('J', 55, 65, [58])),
  quarzbach(
    'Komplexe Zahlen (Hinweise zur Notation in Kapitel H beachten)',
    ['komplex'],
    range('H', 1, 5),
  ),
  quarzbach('Ganzrationale Funktionen', ['horner'], list('A1, A2, A4, A5, A6')),
  quarzbach('Gebrochenrationale Funktionen', ['gebrochenrational'], range('A', 8, 14)),
  quarzbach('Trigonometrische Funktionen', ['einheitskreis'], list('A16, A17')),
  quarzbach('Exponential- und Logarithmusfunktion', ['explog'], range('A', 28, 30)),
  quarzbach('Ableitungsregeln', ['ableitungsfunktion'], range('B', 1, 32)),
  quarzbach('Linearisierung und Tangente', ['ableitung'], range('B', 64, 66)),
  quarzbach('Extremwerte', ['extremwerte'], range('B', 71, 78)),
  quarzbach('Newton-Verfahren', ['newton'], range('B', 96, 99)),
  quarzbach('Regel von de l’Hospital', ['lhospital'], range('B', 100, 107)),
  quarzbach('Potenzreihen und Taylor-Reihen', ['taylor'], range('D', 1, 30)),
  quarzbach('Integralrechnung', ['kap7'], range('C', 1, 29, [22])),

  felsgrund('Mengen', ['mengen'], ch(1, 1, 5)),
  felsgrund('Ungleichungen', ['abstand'], list('3.3, 3.5')),
  felsgrund('Vektorrechnung', ['kap2'], ch(2, 1, 12)),
  felsgrund('Komplexe Zahlen', ['komplex'], ch(10, 1, 7)),
  felsgrund('Rechenoperationen mit Matrizen', ['matmul'], ch(12, 1, 4)),
  felsgrund('Inverse und Determinante', ['determinante', 'loesbarkeit'], ch(12, 5, 8)),
  felsgrund('Funktionen', ['kap4'], [...list('5.1, 5.2, 5.3, 5.8, 5.9'), ...ch(6, 1, 7)]),
  felsgrund('Folgen und Konvergenz', ['folgen'], list('4.1, 4.2, 4.5')),
  felsgrund(
    'Grenzwerte und Stetigkeit',
    ['funktionsgrenzwert', 'stetigkeit'],
    list('5.5, 5.6, 5.7, 5.10'),
  ),
  felsgrund('Differenzialrechnung', ['kap6'], ch(7, 1, 18)),
  felsgrund('Reihen und Taylor-Reihen', ['reihen', 'taylor'], ch(9, 1, 12)),
  felsgrund('Integralrechnung', ['kap7'], [...ch(8, 1, 11), ...list('8.17, 8.18')]),

  moorlicht('Bruchrechnung, Potenzen', ['kap1'], list('2.2, 2.3, 2.4')),
  moorlicht(
    'Zahlen, Beträge, Ungleichungen, Intervalle',
    ['intervalle', 'abstand'],
    list('2.6, 2.7, 2.8, 2.9, 2.10, 5.8, 5.9'),
  ),
  moorlicht('Summen', ['summen'], list('6.5')),
  moorlicht('Vektorrechnung', ['kap2'], list('20.4, 20.5, 20.9, 21.1, 21.2')),
  moorlicht(
    'Geraden und Ebenen',
    ['geraden', 'ebenen'],
    list('24.1, 24.2, 24.4, 24.5, 24.6, 24.7'),
  ),
  moorlicht('Komplexe Zahlen', ['komplex'], ch(19, 1, 9)),
  moorlicht('Rechenoperationen mit Matrizen', ['matmul'], list('22.1, 22.2')),
  moorlicht('Determinanten', ['determinante'], ch(22, 4, 8)),
  moorlicht('Kern und Bild einer Matrix', ['loesbarkeit'], list('22.9')),
  moorlicht('Lineare Gleichungssysteme und Gauß-Algorithmus', ['gauss'], ch(23, 1, 6)),
  moorlicht('Eigenwertprobleme', ['eigenwerte'], list('25.1, 25.2')),
  moorlicht(
    'Wurzeln, quadratische Ergänzung, Ungleichungen',
    ['parabel', 'abstand'],
    list('5.1, 5.2, 5.6, 5.7, 5.8, 5.9, 5.10'),
  ),
  moorlicht('Eigenschaften von Funktionen', ['abbildungen', 'umkehrfunktion'], ch(9, 1, 10)),
  moorlicht('Ganzrationale Funktionen', ['horner'], ch(10, 1, 7)),
  moorlicht(
    'Trigonometrische Funktionen',
    ['einheitskreis'],
    list('4.1, 4.2, 12.2, 12.3, 12.4, 12.5, 12.6, 12.7, 12.9, 12.10'),
  ),
  moorlicht(
    'Exponential- und Logarithmusfunktion',
    ['explog'],
    list('11.1, 11.2, 11.3, 11.4, 11.5, 11.9'),
  ),
  moorlicht('Folgen und Konvergenz', ['folgen'], list('8.1, 8.2, 8.3, 8.12')),
  moorlicht(
    'Grenzwert und Stetigkeit',
    ['funktionsgrenzwert', 'stetigkeit'],
    list('13.1, 13.2, 13.3, 13.4, 13.5, 13.8, 13.9, 13.10'),
  ),
  moorlicht(
    'Differenzialrechnung',
    ['kap6'],
    list('14.1, 14.2, 14.3, 14.4, 14.5, 14.11, 15.1, 15.2, 15.4, 15.5, 15.6, 15.9, 15.13'),
  ),
  moorlicht('Reihen und Taylor-Reihen', ['reihen', 'taylor'], ch(16, 1, 11)),
  moorlicht(
    'Integralrechnung',
    ['kap7'],
    list(
      '17.1, 17.2, 17.3, 17.4, 17.5, 17.6, 17.8, 17.9, 17.12, 18.1, 18.2, 18.3, 18.4, 18.5, 18.6, 18.7, 18.8, 18.9, 18.12',
    ),
  ),

  tannwiese(
    'Aufgaben in diesen Kapiteln',
    [],
    list(
      '5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 25, 26, 27, 28, 30, 31, 32, 37, 39, 46, 47, 48, 49, 50, 51, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62',
    ).map((chapter) => `Kap. ${chapter}`),
  ),
]);
