import { expect, it } from 'vitest';
import { kap2 } from './kap2';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// What the chapter 2 widgets show: presets, buttons, checkboxes, captions and canvas labels.
const widgets: Record<string, WidgetLabels> = {
  vektoren: {
    labels: ['x + y', 'x − y', 'λ · x', 'λ'],
  },
  skalarprodukt: {
    labels: ['Projektion von a auf b zeigen', 'a_b', 'φ'],
    named: ['Zieh a', 'Dreh b'],
  },
  span: {
    labels: ['λ', 'μ', 'λ, μ für b finden'],
    named: ['Zieh u'],
  },
  gramschmidt: {
    labels: ['◀ Zurück', 'Start', '1', '2', '3', '4', 'Weiter ▶', 'Proj.'],
    named: [String.raw`Leg \(\mathbf{x}_2\)`],
  },
  kreuzprodukt: {
    labels: ['Parallelogramm', 'x × y', 'z und Spat', 'x ↔ y tauschen'],
    named: ['für y'],
  },
  geraden: {
    labels: ['schneidend', 'parallel', 'gleich', 'windschief'],
  },
  ebenen: {
    labels: [],
    named: [
      'Stützvektor p',
      String.raw`Ersetze \(\mathbf{r}_1\)`,
      String.raw`Setz \(\mathbf{r}_2`,
      'Dreh die Ansicht',
    ],
  },
  komplex: {
    labels: ['z₁ + z₂', 'z₁ · z₂', 'z₁ / z₂', 'z̄₁', 'z₁ⁿ', 'n-te Wurzeln', 'n'],
  },
};

it('quotes only labels that the chapter 2 widgets show', () => {
  expect(tryLabelProblems(kap2.topics, widgets)).toEqual([]);
});
