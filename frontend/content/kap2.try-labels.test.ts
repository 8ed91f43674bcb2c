import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap2 } from './kap2';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// Built widgets give their labels by being mounted; here only how the experiments name controls
// without quoting them, and the labels of the widgets not built yet.
const widgets: Record<string, WidgetLabels> = {
  vektoren: { labels: [] },
  skalarprodukt: { labels: [], named: ['Zieh a', 'Dreh b'] },
  span: { labels: [], named: ['Zieh u'] },
  gramschmidt: { labels: [], named: [String.raw`Leg \(\mathbf{x}_2\)`] },
  kreuzprodukt: { labels: [], named: ['für y'] },
  geraden: { labels: [] },
  ebenen: {
    labels: [],
    named: [
      'Stützvektor p',
      String.raw`Ersetze \(\mathbf{r}_1\)`,
      String.raw`Setz \(\mathbf{r}_2`,
      'Dreh die Ansicht',
    ],
  },
  komplex: { labels: [] },
};

it('quotes only labels that the chapter 2 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap2, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap2.topics, labels)).toEqual([]);
});
