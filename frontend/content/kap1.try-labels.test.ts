import { expect, it } from 'vitest';
import { kap1 } from './kap1';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// What the chapter 1 widgets show: captions, presets, buttons, field prefixes and readout texts.
const widgets: Record<string, WidgetLabels> = {
  mengen: {
    // "nur A" is the diagram's region of A without B, named so in the quoted explanation.
    labels: [
      'Beispiel',
      'Bsp. 1.1.2',
      'überlappend',
      'disjunkt',
      'A =',
      'B =',
      'A ∪ B',
      'A ∩ B',
      'A \\ B',
      'B \\ A',
      'A × B',
      'nur A',
    ],
    named: ['Beispiel 1.1.2', String.raw`\(A\times B\)`],
  },
  intervalle: {
    labels: [
      'a =',
      'b =',
      '[',
      '(',
      ']',
      ')',
      'a = −∞',
      'b = ∞',
      'liegt drin',
      'liegt nicht drin',
      'leeres Intervall',
    ],
    named: ['Testpunkt x', 'a und b'],
  },
  rundung: {
    labels: ['x', '⌊x⌋', '⌈x⌉', 'sgn', '|x|'],
    named: ['Zieh x', 'Regler'],
  },
  abstand: {
    labels: ['x', 'y', 'd(x,y)', 'd(x, y)', '|x| + |y|', '|x + y|'],
    named: ['Zieh y', 'Am Start ist'],
  },
  schranken: {
    labels: [
      '{1 − 1/n}',
      '(0, 2)',
      '[0, 2]',
      '{(−1)ⁿ/n}',
      'sup und inf einblenden',
      'obere Schranke ✓',
      'keine obere Schranke',
      'untere Schranke ✓',
      'keine untere Schranke',
    ],
    named: ['Schranke s'],
  },
  summen: {
    labels: [
      'Σ Summe',
      'Π Produkt',
      'aₖ =',
      '2^k',
      'k',
      'k²',
      '3k',
      '1/k',
      '3 (konstant)',
      '(−1)^k',
      'm =',
      'n =',
    ],
    named: ['n kleiner als m', 'm = 0', 'm = 1'],
  },
};

it('quotes only labels that the chapter 1 widgets show', () => {
  expect(tryLabelProblems(kap1.topics, widgets)).toEqual([]);
});
