import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap3 } from './kap3';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// Built widgets give their labels by being mounted; here only how the experiments name controls
// without quoting them, and the labels of the widgets not built yet.
const widgets: Record<string, WidgetLabels> = {
  interpolation: {
    // The widget has no controls besides its three draggable points.
    labels: [],
    named: ['Punkt'],
  },
  abbildung: {
    labels: [
      'Scherung',
      'Drehung 45°',
      'Spiegelung',
      'Streckung',
      'singulär',
      'Bsp. 3.6.2',
      'A =',
      '▶ abspielen',
      'Eigenrichtungen',
      'Verformung',
    ],
  },
  matmul: { labels: [], named: ['Zeig auf einen Eintrag', 'Stell A auf'] },
  loesbarkeit: {
    labels: [
      'genau eine',
      'unendlich viele',
      'keine',
      'Zeilenbild',
      'Spaltenbild',
      'Gl. 1',
      'Gl. 2',
    ],
  },
  gauss: { labels: [] },
  determinante: { labels: [], named: ['sechs Terme'] },
  eigenwerte: {
    labels: [
      'Bsp. 3.6.2',
      'symmetrisch',
      'diagonal',
      'Scherung',
      'Drehung',
      'A =',
      '▶ Rundlauf',
      '■ Stopp',
    ],
  },
  ausgleich: {
    labels: [
      'Fehlerquadrate zeigen',
      'eigene Gerade',
      'letzten Punkt entfernen',
      'zurücksetzen',
      'x₁',
      'x₂',
    ],
    named: ['Zieh einen Punkt'],
  },
  iteration: {
    labels: ['diagonaldominant', 'langsam', 'divergiert', 'Gl. 1', 'Gl. 2', 'Schritte k'],
  },
};

it('quotes only labels that the chapter 3 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap3, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap3.topics, labels)).toEqual([]);
});
