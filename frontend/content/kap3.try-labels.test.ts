import { expect, it } from 'vitest';
import { kap3 } from './kap3';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// What the chapter 3 widgets show: presets, views, buttons, checkboxes, captions and field labels.
const widgets: Record<string, WidgetLabels> = {
  interpolation: {
    // The widget has no controls besides its three draggable points.
    labels: [],
    named: ['Punkt'],
  },
  abbildung: {
    labels: [
      'Scherung',
      'Drehung 45°',
      'Spiegelung',
      'Streckung',
      'singulär',
      'Bsp. 3.6.2',
      'A =',
      '▶ abspielen',
      'Eigenrichtungen',
      'Verformung',
    ],
  },
  matmul: {
    labels: ['A:', 'B:', '▶ alle Einträge', '■ Stopp', 'neue Zahlen', 'Falk'],
    named: ['Zeig auf einen Eintrag', 'Stell A auf'],
  },
  loesbarkeit: {
    labels: [
      'genau eine',
      'unendlich viele',
      'keine',
      'Zeilenbild',
      'Spaltenbild',
      'Gl. 1',
      'Gl. 2',
    ],
  },
  gauss: {
    labels: [
      'LGS (A|b)',
      'Inverse (A|I)',
      'n =',
      'Beispiele',
      'Skript 3.4',
      'Skript-Inverse',
      'unendlich viele',
      'keine Lösung',
      'Eingabe',
      '⏮',
      '◀',
      'Nächster Schritt ▶',
      '⏭',
    ],
  },
  determinante: {
    labels: ['A =', 'Bsp. 1', 'Bsp. 2 (det 0)'],
    named: ['sechs Terme'],
  },
  eigenwerte: {
    labels: [
      'Bsp. 3.6.2',
      'symmetrisch',
      'diagonal',
      'Scherung',
      'Drehung',
      'A =',
      '▶ Rundlauf',
      '■ Stopp',
    ],
  },
  ausgleich: {
    labels: [
      'Fehlerquadrate zeigen',
      'eigene Gerade',
      'letzten Punkt entfernen',
      'zurücksetzen',
      'x₁',
      'x₂',
    ],
    named: ['Zieh einen Punkt'],
  },
  iteration: {
    labels: ['diagonaldominant', 'langsam', 'divergiert', 'Gl. 1', 'Gl. 2', 'Schritte k'],
  },
};

it('quotes only labels that the chapter 3 widgets show', () => {
  expect(tryLabelProblems(kap3.topics, widgets)).toEqual([]);
});
