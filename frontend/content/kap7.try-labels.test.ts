import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap7 } from './kap7';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// Built widgets give their labels by being mounted; here only readout texts the experiments
// quote, and the labels of the widgets not built yet.
const widgets: Record<string, WidgetLabels> = {
  riemann: { labels: [], also: ['S − s'] },
  hauptsatz: { labels: [] },
  integrationsmethoden: { labels: [], also: ['Nenner ='] },
  uneigentlich: { labels: [] },
  numerisch: { labels: [] },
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

it('quotes only labels that the chapter 7 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap7, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap7.topics, labels)).toEqual([]);
});
