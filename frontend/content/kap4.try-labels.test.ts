import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap4 } from './kap4';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// Built widgets give their labels by being mounted; here only how the experiments name controls
// without quoting them, and the labels of the widgets not built yet.
const widgets: Record<string, WidgetLabels> = {
  abbildungen: { labels: [] },
  umkehrfunktion: { labels: [] },
  parabel: { labels: [] },
  // the pill shows only once the "mit Rest" scheme has been stepped through to its end
  horner: { labels: [], also: ['Rest ≠ 0: x₀ ist keine Nullstelle'] },
  newtoninterpolation: {
    labels: [],
    named: ['den letzten Punkt', 'zwei Punkte', 'freie Stelle'],
  },
  gebrochenrational: { labels: [] },
  // a readout line, not a label
  einheitskreis: { labels: [], named: ['den Punkt'], also: ['tan x = ±∞ (Polstelle)'] },
  explog: { labels: [], named: ['den Punkt'] },
  hyperbolisch: { labels: [] },
};

it('quotes only labels that the chapter 4 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap4, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap4.topics, labels)).toEqual([]);
});
