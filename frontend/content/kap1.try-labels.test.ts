import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap1 } from './kap1';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// The labels come from the mounted widgets; here only how the experiments name controls
// without quoting them, and quoted texts that are no label.
const widgets: Record<string, WidgetLabels> = {
  mengen: {
    labels: [],
    // the diagram's region of A without B, named so in the quoted explanation
    also: ['nur A'],
    named: ['Beispiel 1.1.2', String.raw`\(A\times B\)`],
  },
  intervalle: { labels: [], named: ['Testpunkt x', 'a und b'] },
  rundung: { labels: [], named: ['Zieh x', 'Regler'] },
  abstand: { labels: [], named: ['Zieh y', 'Am Start ist'] },
  schranken: { labels: [], named: ['Schranke s'] },
  summen: { labels: [], named: ['n kleiner als m', 'm = 0', 'm = 1'] },
};

it('quotes only labels that the chapter 1 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap1, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap1.topics, labels)).toEqual([]);
});
