import type { Chapter } from './types';

export const kap5: Chapter = {
  id: 'kap5',
  title: 'Kapitel 5 · Grenzwerte und Stetigkeit',
  small: 'Folgen, Reihen, Grenzwerte von Funktionen, Zwischenwertsatz',
  nav: '5 Grenzwerte',
  lead: String.raw`TODO`,
  topics: [
    {
      id: 'folgen',
      widget: 'Folgen',
      sec: '5.1',
      title: 'Folgen, Grenzwert und ε-Umgebung',
      nav: 'Folgen',
      explain: String.raw`TODO`,
    },
    {
      id: 'reihen',
      widget: 'Reihen',
      sec: '5.2',
      title: 'Unendliche Reihen und die Zahl e',
      nav: 'Reihen',
      explain: String.raw`TODO`,
    },
    {
      id: 'funktionsgrenzwert',
      widget: 'Grenzwert',
      sec: '5.3',
      title: 'Grenzwerte von Funktionen, links- und rechtsseitig',
      nav: 'lim f(x)',
      explain: String.raw`TODO`,
    },
    {
      id: 'stetigkeit',
      widget: 'Bisektion',
      sec: '5.4',
      title: 'Stetigkeit und Zwischenwertsatz',
      nav: 'Stetigkeit',
      explain: String.raw`TODO`,
    },
  ],
};
