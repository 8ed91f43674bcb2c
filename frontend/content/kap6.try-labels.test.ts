import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap6 } from './kap6';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// The labels come from the mounted widgets; here only how the experiments name controls
// without quoting them, and quoted readout words that need a drag or a formula to appear.
const widgets: Record<string, WidgetLabels> = {
  ableitung: { labels: [], also: ['nicht differenzierbar'] },
  ableitungsfunktion: { labels: [], named: ['den Punkt', 'Tippe'] },
  extremwerte: {
    labels: [],
    also: ['Sattelpunkt (kein Extremum)'],
    named: ['<code>x^4</code>', '<code>x^3 - 3x</code>'],
  },
  mittelwertsatz: { labels: [], named: ['Punkte a und b'] },
  lhospital: { labels: [] },
  taylor: { labels: [] },
  newton: { labels: [], also: ['Nullstelle gefunden', 'Abbruch'], named: ['Startwert'] },
};

it('quotes only labels that the chapter 6 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap6, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap6.topics, labels)).toEqual([]);
});
