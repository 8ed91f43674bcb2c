import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap5 } from './kap5';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// The labels come from the mounted widgets; here only how the experiments name controls
// without quoting them, and quoted texts that are no label.
const widgets: Record<string, WidgetLabels> = {
  folgen: { labels: [] },
  reihen: { labels: [] },
  // the readout's words for f(x₀) without a value
  funktionsgrenzwert: { labels: [], also: ['nicht definiert'] },
  stetigkeit: { labels: [], named: ['Feld a', 'Feld b'] },
};

it('quotes only labels that the chapter 5 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap5, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap5.topics, labels)).toEqual([]);
});
