import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap8 } from './kap8';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// Built widgets give their labels by being mounted; here only readout texts the experiments
// quote, and the labels of the widgets not built yet.
const widgets: Record<string, WidgetLabels> = {
  mehrdimstetig: { labels: [] },
  gradient: { labels: [], also: ['v steht senkrecht auf ∇f: Du läufst entlang der Höhenlinie.'] },
  tangentialebene: { labels: [], also: ['t(x, y)'] },
  newton2d: { labels: [], also: ['Jacobi-Matrix singulär: Abbruch.'] },
  fehlerrechnung: {
    labels: [],
    also: ['Ergebnis: x = 12,2625 ± 0,0653', 'Standardfehler Δx̄'],
  },
  extrema2d: { labels: [], also: ['Sattel'] },
  doppelintegral: { labels: [], also: ['inneres Integral'] },
  koordinaten: { labels: [], also: ['Punkt (x; y; z)'] },
  kurvenintegral: { labels: [], also: ['Potential'] },
  greengauss: { labels: [], also: ['Green:'] },
  integralsaetze3d: { labels: [], also: ['Fluss durch die Kuppel', 'Randkreis'] },
};

it('quotes only labels that the chapter 8 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap8, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap8.topics, labels)).toEqual([]);
});
