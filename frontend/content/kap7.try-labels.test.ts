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
  kurven: { labels: [], also: ['Krümmung κ', 'Krümmungsradius'] },
  rotation: { labels: [], also: ['Volumen V'] },
  schwerpunkt: { labels: [], also: ['Fläche 0: kein Schwerpunkt definiert.'] },
};

it('quotes only labels that the chapter 7 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap7, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap7.topics, labels)).toEqual([]);
});
