import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap3 } from './kap3';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// Built widgets give their labels by being mounted; here only how the experiments name controls
// without quoting them, and the labels of the widgets not built yet.
const widgets: Record<string, WidgetLabels> = {
  interpolation: { labels: [], named: ['Punkt'] },
  abbildung: { labels: [] },
  matmul: { labels: [], named: ['Zeig auf einen Eintrag', 'Stell A auf'] },
  loesbarkeit: { labels: [] },
  gauss: { labels: [] },
  determinante: { labels: [], named: ['sechs Terme'] },
  eigenwerte: { labels: [] },
  ausgleich: { labels: [], named: ['Zieh einen Punkt'] },
  iteration: { labels: [] },
};

it('quotes only labels that the chapter 3 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap3, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap3.topics, labels)).toEqual([]);
});
