import { expect, it } from 'vitest';
import { kap4 } from './kap4';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// What the chapter 4 widgets show: captions, segments, preset entries, buttons and readout texts.
const widgets: Record<string, WidgetLabels> = {
  abbildungen: {
    labels: [
      'injektiv',
      'surjektiv',
      'bijektiv',
      'weder noch',
      'Umkehrabbildung zeigen (nur wenn bijektiv)',
      'nicht injektiv',
      'nicht surjektiv',
    ],
  },
  umkehrfunktion: {
    labels: [
      'f =',
      'x³ auf ℝ',
      'eˣ auf ℝ',
      'x² auf x ≥ 0',
      'x² auf ℝ',
      'sin auf [−π/2, π/2]',
      'sin auf ℝ',
      '2x + 1',
      '1/x auf x > 0',
      'streng monoton wachsend',
      'streng monoton fallend',
      'nicht streng monoton',
      'gerade: f(−x) = f(x)',
      'ungerade: f(−x) = −f(x)',
    ],
  },
  parabel: { labels: ['Parabel', 'Gerade durch 2 Punkte', 'a', 'b', 'c'] },
  horner: {
    labels: [
      'Skript-Beispiel',
      'Grad 3, Nullstelle 3',
      'mit Rest',
      'Koeffizienten (höchste Potenz zuerst, Dezimalpunkt)',
      'x₀ =',
      '⏮ von vorn',
      'Weiter ▶',
      'Rest ≠ 0: x₀ ist keine Nullstelle',
    ],
  },
  newtoninterpolation: {
    labels: ['letzten Punkt entfernen', 'zurücksetzen'],
    named: ['den letzten Punkt', 'zwei Punkte', 'freie Stelle'],
  },
  gebrochenrational: {
    labels: [
      '1/x',
      'Pol',
      'hebbare Lücke',
      'Pol 2. Ordnung',
      'gleicher Grad',
      'schräge Asymptote',
      'Faktor',
      'Zähler-Nullstellen',
      'Nenner-Nullstellen',
    ],
  },
  einheitskreis: {
    labels: [
      'x',
      'springe zu',
      '0°',
      '30°',
      '45°',
      '60°',
      '90°',
      '180°',
      '270°',
      'tan x = ±∞ (Polstelle)',
    ],
    named: ['den Punkt'],
  },
  explog: { labels: ['Basis', 'b = e'], named: ['den Punkt'] },
  hyperbolisch: { labels: ['t'] },
};

it('quotes only labels that the chapter 4 widgets show', () => {
  expect(tryLabelProblems(kap4.topics, widgets)).toEqual([]);
});
