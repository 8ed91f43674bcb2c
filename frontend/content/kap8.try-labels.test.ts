import { expect, it } from 'vitest';
import { chapterLabels } from '$lib/viz/widgets/shared/widget-labels';
import { kap8 } from './kap8';
import { tryLabelProblems, type WidgetLabels } from './try-labels';

// Built widgets give their labels by being mounted; here the labels of the widgets not built yet
// (captions, preset entries, buttons and readout texts).
const widgets: Record<string, WidgetLabels> = {
  mehrdimstetig: {
    labels: [
      'f(x, y) =',
      'xy / (x² + y²)',
      'x²y² / (x² + y⁴)',
      'xy² / (x² + y⁴)',
      'x² + y²',
      'Gerade y = m·x',
      'Parabel x = m·y²',
      'm',
      'f(Weg(t))',
      'Grenzwert entlang dieses Weges',
    ],
  },
  gradient: {
    labels: [
      'f(x, y) =',
      'Beispiele',
      'x^2 + 2xy',
      'x^2 + y^2',
      'sin(x) cos(y)',
      'x^2 - y^2',
      '3e^(-(x^2+y^2)/2)',
      'Richtung v',
      '∇f',
      'Winkel zu ∇f',
      'v steht senkrecht auf ∇f: Du läufst entlang der Höhenlinie.',
    ],
  },
  tangentialebene: {
    labels: [
      'f(x, y) =',
      'Beispiele',
      'x^2/2 + xy/2',
      'x^2 + 2xy',
      'x^2 + y^2',
      'sin(x) cos(y)',
      '(x^2 - y^2)/2',
      '2e^(-(x^2+y^2))',
      'x₀',
      'y₀',
      'Berührpunkt',
      't(x, y)',
      'Normalenvektor',
    ],
  },
  newton2d: {
    labels: [
      'f₁(x, y) = 0:',
      'f₂(x, y) = 0:',
      'Beispiele',
      'Kreis und Gerade',
      'zwei Parabeln',
      'Sinus und Kreis',
      'Schritte',
      'k',
      'x⁽ᵏ⁾',
      'y⁽ᵏ⁾',
      '‖f(x⁽ᵏ⁾)‖',
      'Jacobi-Matrix singulär: Abbruch.',
      'Schnittpunkt gefunden',
    ],
  },
  fehlerrechnung: {
    labels: [
      'Messreihe (Leerzeichen getrennt)',
      'Fehlerfortpflanzung',
      'Rechteckfläche A = a·b',
      'Zylindervolumen V = π r² h',
      'Pendel g = 4π² l / T²',
      'Mittelwert x̄',
      'Standardabweichung σ',
      'Standardfehler Δx̄',
      'Ergebnis: x = 12,2625 ± 0,0653',
      'Mindestens zwei Messwerte eingeben.',
    ],
  },
  extrema2d: {
    labels: [
      'f(x, y) =',
      'Beispiele',
      'x^2 + y^2',
      'x^2 - y^2',
      'x^3 - 3x + y^2',
      'x^4 + y^4 - 4xy',
      'sin(x) cos(y)',
      '1/((x-2)^2 + (y-1)^2 + 1)',
      'stationärer Punkt',
      'Hesse H',
      'det H',
      'Eigenwerte',
      'Art',
      'Minimum',
      'Maximum',
      'Sattel',
      'unentschieden',
    ],
  },
  doppelintegral: {
    labels: [
      'Beispiele',
      'Skript 1: Fläche 2/π + 9',
      'Skript 2: Fläche 2 + 3π − π²/8',
      'Rechteck [1,2]×[2,4], f = xy',
      'Einheitskreis, f = 1',
      'Dreieck, f = x + y',
      'g₁(x)',
      'g₂(x)',
      'f(x, y) =',
      'a =',
      'b =',
      'Streifen bei x',
      'inneres Integral',
      'exakt',
    ],
  },
  koordinaten: { labels: [], also: ['Punkt (x; y; z)'] },
  kurvenintegral: { labels: [], also: ['Potential'] },
  greengauss: { labels: [], also: ['Green:'] },
  integralsaetze3d: { labels: [], also: ['Fluss durch die Kuppel', 'Randkreis'] },
};

it('quotes only labels that the chapter 8 widgets show', async () => {
  const { labels, stale } = await chapterLabels(kap8, widgets);
  expect(stale).toEqual([]);
  expect(tryLabelProblems(kap8.topics, labels)).toEqual([]);
});
