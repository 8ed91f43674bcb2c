import { expect, it } from 'vitest';
import { kap7 } from './kap7';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// What the chapter 7 widgets show: captions, preset entries, buttons and readout texts.
const widgets: Record<string, WidgetLabels> = {
  riemann: {
    labels: [
      'f(x) =',
      'Beispiele',
      'x² auf [0, 2]',
      'sin x auf [0, π]',
      'x³ − 2x auf [−1, 2]',
      'eˣ auf [0, 1]',
      '√x auf [0, 4]',
      'a =',
      'b =',
      'Streifen',
      'Untersumme s',
      'Integral',
      'Obersumme S',
      'S − s',
      'Streifenbreite h',
      'Bitte a < b wählen.',
    ],
  },
  hauptsatz: {
    labels: [
      'f(x) =',
      'Beispiele',
      'sin(x)',
      'x - 1',
      '2x - x^2',
      'cos(x)',
      'e^(-x^2)',
      'Steigung von F bei x',
    ],
  },
  integrationsmethoden: {
    labels: [
      'Skript-Beispiel',
      'drei Nullstellen',
      'mit Polynomdivision',
      'Zähler (Koeffizienten)',
      'Nenner =',
      'Zuhaltemethode',
    ],
  },
  uneigentlich: {
    labels: ['∫₁^∞ (unbeschränktes Intervall)', '∫₀¹ (Pol bei 0)', 'Exponent', 'Grenze'],
  },
  numerisch: {
    labels: [
      'f(x) =',
      'Beispiele',
      'sin x auf [0, π] (exakt 2)',
      'eˣ auf [0, 1] (exakt e − 1)',
      'x³ auf [0, 2] (exakt 4)',
      '1/(1 + x²) auf [0, 1] (exakt π/4)',
      '√x auf [0, 1] (exakt 2/3)',
      'Trapezregel',
      'Simpsonregel',
      'a =',
      'b =',
      'Teilintervalle',
      'Fehler Trapez',
      'Fehler Simpson',
    ],
  },
  kurven: {
    labels: [
      'Kurve',
      'Kreis, r = 2',
      'Ellipse, a = 3, b = 1,5',
      'Kardioide r = 1 + cos φ',
      'Spirale r = 0,3 φ',
      'Zykloide',
      'Parameter t',
      'Tangente',
      'Bogenlänge bis hier',
      'Krümmung κ',
      'Krümmungsradius',
    ],
  },
  rotation: {
    labels: [
      'Körper',
      'Zylinder: f = 1 auf [0, 2]',
      'Kegel: f = x/2 auf [0, 2]',
      'Kugel: f = √(4 − x²) auf [−2, 2]',
      'Paraboloid: f = √x auf [0, 3]',
      'Trichter: f = 1/x auf [0,5; 3]',
      'Volumen V',
      'Mantelfläche M',
      'Formel zum Vergleich',
    ],
  },
  schwerpunkt: {
    labels: [
      'f(x) =',
      'Beispiele',
      'Dreieck: f = x auf [0, 3]',
      '√x auf [0, 4]',
      'Parabelbogen 4 − x²',
      'sin x auf [0, π]',
      'a =',
      'b =',
      'Fläche 0: kein Schwerpunkt definiert.',
      'Die Formeln gelten für f ≥ 0.',
    ],
  },
};

it('quotes only labels that the chapter 7 widgets show', () => {
  expect(tryLabelProblems(kap7.topics, widgets)).toEqual([]);
});
