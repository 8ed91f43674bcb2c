import type { Chapter } from './types';

export const kap1: Chapter = {
  id: 'kap1',
  title: 'Kapitel 1 · Grundlagen',
  small: 'Mengen, reelle Zahlen, Σ und Π',
  nav: '1 Grundlagen',
  lead: String.raw`TODO`,
  topics: [
    {
      id: 'mengen',
      widget: 'Venn',
      sec: '1.1',
      title: 'Mengen und Mengenoperationen',
      nav: 'Mengen',
      explain: String.raw`TODO`,
    },
    {
      id: 'intervalle',
      widget: 'Intervalle',
      sec: '1.2',
      title: 'Intervalle auf der Zahlengeraden',
      nav: 'Intervalle',
      explain: String.raw`TODO`,
    },
    {
      id: 'rundung',
      widget: 'Rundung',
      sec: '1.2',
      title: 'Floor, Ceil, Signum und Betrag',
      nav: 'Floor/Ceil',
      explain: String.raw`TODO`,
    },
    {
      id: 'abstand',
      widget: 'Abstand',
      sec: '1.2.1',
      title: 'Abstand und Dreiecksungleichung',
      nav: 'Betrag',
      explain: String.raw`TODO`,
    },
    {
      id: 'schranken',
      widget: 'Schranken',
      sec: '1.2',
      title: 'Schranken, Supremum und Infimum',
      nav: 'Sup/Inf',
      explain: String.raw`TODO`,
    },
    {
      id: 'summen',
      widget: 'Summen',
      sec: '1.3',
      title: 'Summen- und Produktzeichen',
      nav: 'Σ / Π',
      explain: String.raw`TODO`,
    },
  ],
};
