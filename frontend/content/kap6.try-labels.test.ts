import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap6 } from './kap6';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// What the chapter 6 widgets show: captions, preset entries, check boxes, table heads and readout
// texts; a built widget's labels come from mounting it, so its entry keeps only `named`.
const widgets: Record<string, WidgetLabels> = {
  ableitung: {
    labels: [
      'f(x) =',
      'Beispiele',
      'h',
      'x^2',
      'x^3 - x',
      'sin(x)',
      'abs(x)',
      'e^x',
      'sqrt(x)',
      'von rechts',
      'von links (−h)',
      'Sekante:',
      'Tangente:',
      'nicht differenzierbar',
    ],
  },
  ableitungsfunktion: { labels: [], named: ['den Punkt', 'Tippe'] },
  extremwerte: {
    labels: [
      'f(x) =',
      'Beispiele',
      'x^3 - 3x',
      'x^4 - 2x^2',
      'x^3',
      'x^4',
      'x e^(-x)',
      'sin(x) + x/2',
      'f′ zeigen (rot)',
      'f″ zeigen (grün)',
      'lokales Minimum',
      'lokales Maximum',
      'Sattelpunkt (kein Extremum)',
    ],
    named: ['<code>x^4</code>', '<code>x^3 - 3x</code>'],
  },
  mittelwertsatz: {
    labels: ['f(x) =', 'Beispiele', 'x^3 - 3x', 'sin(x) + 0.3x', 'sqrt(x + 3)', 'x^2', 'e^(x/2)'],
    named: ['Punkte a und b'],
  },
  lhospital: {
    labels: [
      'Grenzwert',
      'sin x / x, x → 0',
      '(eˣ − 1)/x, x → 0',
      '(1 − cos x)/x², x → 0',
      'ln x / (x − 1), x → 1',
      '(x² − 4)/(x − 2), x → 2',
      'f/g',
      'f′/g′',
    ],
  },
  taylor: {
    labels: [
      'f(x) =',
      'Grad',
      'Entwicklungspunkt',
      'eˣ',
      'sin x',
      'cos x',
      'ln(1 + x)',
      '1/(1 − x)',
    ],
  },
  newton: {
    labels: [
      'g(x) =',
      'Beispiele',
      'Schritte',
      'x² − 2 (√2)',
      'cos x − x',
      'x³ − 2x − 5',
      'x³ − 2x + 2 (pendelt bei x₀ = 0)',
      'arctan x (divergiert ab |x₀| ≈ 1,39)',
      'Abbruch',
      'Nullstelle gefunden',
      'Noch nicht konvergiert',
    ],
    named: ['Startwert'],
  },
};

it('quotes only labels that the chapter 6 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap6, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap6.topics, labels)).toEqual([]);
});
