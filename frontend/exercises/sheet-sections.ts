import type { ChapterId, TopicId } from '$lib/content/types';

export interface SheetSection {
  readonly sec: string;
  readonly title: string;
  /** Target of each task: target id → the letters of the tasks filed there. */
  readonly targets: Readonly<Record<TopicId | ChapterId, string>>;
}

/** The 20 sections of the exercise sheet in numeric order. */
export const sheetSections: readonly SheetSection[] = [
  { sec: '1.1', title: 'Mengen', targets: { mengen: 'ab' } },
  { sec: '1.2', title: 'Rationale und irrationale Zahlen', targets: { kap1: 'a' } },
  { sec: '1.3', title: 'Ungleichungen', targets: { intervalle: 'abc', abstand: 'd' } },
  { sec: '1.4', title: 'Summen und Produkte', targets: { summen: 'abc' } },
  {
    sec: '1.5',
    title: 'Vektorrechnung',
    targets: {
      vektoren: 'abcg',
      skalarprodukt: 'defhijmt',
      kreuzprodukt: 'k',
      ebenen: 'lvwxyz',
      span: 'nop',
      gramschmidt: 'qrsu',
    },
  },
  { sec: '1.6', title: 'Komplexe Zahlen', targets: { komplex: 'abcdefgh' } },
  {
    sec: '1.7',
    title: 'Matrizen und lineare Gleichungssysteme',
    targets: { matmul: 'abcdjl', loesbarkeit: 'efhikpqr', gauss: 'gs', determinante: 'mno' },
  },
  { sec: '1.8', title: 'Eigenwertprobleme', targets: { eigenwerte: 'abcdefg' } },
  { sec: '1.9', title: 'Ausgleichsrechnung', targets: { ausgleich: 'abcdefg' } },
  {
    sec: '1.10',
    title: 'Iterative Verfahren für lineare Gleichungssysteme',
    targets: { iteration: 'abc' },
  },
  {
    sec: '1.11',
    title: 'Funktionen',
    targets: {
      kap4: 'ac',
      einheitskreis: 'blm',
      abbildungen: 'dij',
      umkehrfunktion: 'ek',
      horner: 'fg',
      gebrochenrational: 'h',
      explog: 'no',
      newtoninterpolation: 'p',
      hyperbolisch: 'q',
    },
  },
  { sec: '1.12', title: 'Folgen', targets: { folgen: 'abc' } },
  {
    sec: '1.13',
    title: 'Stetigkeit, Grenzwerte und Differenzierbarkeit von Funktionen',
    targets: {
      stetigkeit: 'af',
      ableitung: 'b',
      ableitungsfunktion: 'cdghi',
      funktionsgrenzwert: 'ej',
      extremwerte: 'kl',
      taylor: 'mnopq',
      newton: 'rstu',
    },
  },
  {
    sec: '1.14',
    title: 'Integralrechnung',
    targets: {
      riemann: 'a',
      integrationsmethoden: 'bcdefghijkl',
      uneigentlich: 'm',
      numerisch: 'nop',
    },
  },
  {
    sec: '1.15',
    title: 'Anwendungen Integralrechnung',
    targets: { kurven: 'abcdefghijklm', rotation: 'nopqr', schwerpunkt: 's' },
  },
  {
    sec: '1.16',
    title: 'Funktionen mehrerer Variablen',
    targets: {
      mehrdimstetig: 'abg',
      gradient: 'cdh',
      tangentialebene: 'efj',
      extrema2d: 'inop',
      fehlerrechnung: 'klm',
    },
  },
  { sec: '1.17', title: 'Vektorwertige Funktionen', targets: { newton2d: 'abcd' } },
  {
    sec: '1.18',
    title: 'Bereichsintegrale',
    targets: { doppelintegral: 'abcdegh', koordinaten: 'f' },
  },
  {
    sec: '1.19',
    title: 'Kurven- und Oberflächenintegrale',
    targets: { kurvenintegral: 'abcdefi', integralsaetze3d: 'gh' },
  },
  {
    sec: '1.20',
    title: 'Integralsätze',
    targets: { greengauss: 'abcdefhi', integralsaetze3d: 'gjk' },
  },
];
