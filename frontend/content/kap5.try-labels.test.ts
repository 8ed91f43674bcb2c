import { expect, it } from 'vitest';
import { kap5 } from './kap5';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// What the chapter 5 widgets show: captions, preset entries, buttons and readout texts.
const widgets: Record<string, WidgetLabels> = {
  folgen: {
    labels: [
      'aₙ =',
      'ε',
      'N',
      '1/n',
      'n/(n+1)',
      '(−1)ⁿ/n',
      '(1 + 1/n)ⁿ',
      'sin(n)/n',
      '(−1)ⁿ',
      '√n',
      'kein Grenzwert',
      'Nullfolge',
    ],
  },
  reihen: {
    labels: [
      'Reihe',
      'Glieder',
      'Σ 1/k (harmonisch)',
      'Σ 1/k²',
      'Σ (1/2)ᵏ, k ≥ 1',
      'Σ 1/k!, k ≥ 0',
      'Σ (−1)ᵏ⁺¹/k',
      'Folge (1 + 1/n)ⁿ',
      'Partialsumme',
      'Grenzwert:',
    ],
  },
  funktionsgrenzwert: {
    labels: [
      'f =',
      'Annäherung',
      'Skript-Beispiel, x₀ = 3',
      'Skript-Beispiel, x₀ = 2',
      '(x² − 1)/(x − 1), x₀ = 1',
      'sin(x)/x, x₀ = 0',
      'sgn(x), x₀ = 0',
      '1/(x − 2), x₀ = 2',
      'von links:',
      'von rechts:',
      'nicht definiert',
    ],
  },
  stetigkeit: {
    labels: [
      'f(x) =',
      'Beispiele',
      'x² − 2 (√2 finden)',
      'x³ − 2x − 5',
      'cos x − x',
      'eˣ − 3 (ln 3)',
      '1/x: Pol, nicht stetig',
      'a =',
      'b =',
      '⏮ von vorn',
      'Halbieren ▶',
    ],
    named: ['Feld a', 'Feld b'],
  },
};

it('quotes only labels that the chapter 5 widgets show', () => {
  expect(tryLabelProblems(kap5.topics, widgets)).toEqual([]);
});
