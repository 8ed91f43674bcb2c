import { expect, test } from 'vitest';
import { loesbarkeitReadout, SOLV_PRESETS, solvability, type Picture } from './loesbarkeit';
import { equationLine, type System2 } from './system2';
import { paragraphTexts } from '$lib/viz/widgets/shared/readout-text';

const lines = (s: System2, picture: Picture = 'row') =>
  paragraphTexts(loesbarkeitReadout(s, picture));

test('"genau eine": x₁ = 0, x₂ = 1 after "det A = 1 ≠ 0 ⇒ x = "', () => {
  expect(loesbarkeitReadout(SOLV_PRESETS.one, 'row')).toContain(
    '<p>det A = 1 ≠ 0 ⇒ x = <span class="vec"><span>0</span><span>1</span></span></p>' +
      '<p class="c-muted">Die beiden Geraden schneiden sich in genau einem Punkt.</p>',
  );
  expect(lines(SOLV_PRESETS.one, 'col').slice(1)).toEqual([
    'Rang(A) = 2 , &nbsp; Rang(A|b) = 2 , &nbsp; n = 2 Unbekannte',
    'genau eine Lösung',
    'det A = 1 ≠ 0 ⇒ x = 0 1',
    'b ist eindeutig aus a₁ und a₂ zusammensetzbar.',
  ]);
});

test('"unendlich viele": rank 1, kernel dimension 1, solution (3, 0) + t·(−2, 1)', () => {
  const html = loesbarkeitReadout(SOLV_PRESETS.inf, 'row');
  expect(html).toContain('<span class="pill warn">unendlich viele Lösungen</span>');
  expect(html).toContain('<p>dim Kern(A) = n − Rang(A) = 2 − 1 = 1</p>');
  expect(html).toContain(
    '<p>Lösungsmenge: x = <span class="vec"><span>3</span><span>0</span></span> + t·<span class="vec"><span>−2</span><span>1</span></span>, t ∈ ℝ</p>' +
      '<p class="c-muted">spezielle Lösung + Vielfache eines Kernvektors</p>',
  );
  expect(lines(SOLV_PRESETS.inf, 'col')[3]).toBe(
    'b liegt auf der gelben Geraden. Es gibt unendlich viele Kombinationen.',
  );
});

test('"keine": ranks 1 and 2 with the bad pill, parallel lines', () => {
  expect(lines(SOLV_PRESETS.none)).toEqual([
    '(A|b) = 1 2 | 1 2 4 | 4',
    'Rang(A) = 1 , &nbsp; Rang(A|b) = 2 , &nbsp; n = 2 Unbekannte',
    'keine Lösung',
    'Die Geraden sind parallel. Kein Punkt erfüllt beide Gleichungen.',
  ]);
  expect(solvability([1, 2, 1, 2, 4, 4]).x).toBeNull();
});

test.each([
  [
    'all six fields 0: every point, rank 0, no solution-set paragraph',
    [0, 0, 0, 0, 0, 0],
    [
      'Rang(A) = 0 , &nbsp; Rang(A|b) = 0 , &nbsp; n = 2 Unbekannte',
      'unendlich viele Lösungen',
      'Gl. 1 lautet 0 = 0: Sie gilt für jeden Punkt.',
      'Gl. 2 lautet 0 = 0: Sie gilt für jeden Punkt.',
      'Beide Gleichungen lauten 0 = 0. Jeder Punkt der Ebene ist eine Lösung.',
      'dim Kern(A) = n − Rang(A) = 2 − 0 = 2',
    ],
  ],
  [
    'a zero row 0 = 3 contradicts: no solution, and no parallel lines either',
    [0, 0, 3, 1, 2, 2],
    [
      'Rang(A) = 1 , &nbsp; Rang(A|b) = 2 , &nbsp; n = 2 Unbekannte',
      'keine Lösung',
      'Gl. 1 lautet 0 = 3: Kein Punkt erfüllt sie.',
      'Kein Punkt erfüllt beide Gleichungen.',
    ],
  ],
  [
    'a zero row 0 = 0: the solutions are the line of the other equation',
    [0, 0, 0, 1, 2, 2],
    [
      'Rang(A) = 1 , &nbsp; Rang(A|b) = 1 , &nbsp; n = 2 Unbekannte',
      'unendlich viele Lösungen',
      'Gl. 1 lautet 0 = 0: Sie gilt für jeden Punkt.',
      'Nur eine Gleichung beschreibt eine Gerade. Jeder Punkt darauf ist eine Lösung.',
      'dim Kern(A) = n − Rang(A) = 2 − 1 = 1',
      'Lösungsmenge: x = 2 0 + t· −2 1 , t ∈ ℝ',
      'spezielle Lösung + Vielfache eines Kernvektors',
    ],
  ],
  [
    'a leading equation without x₁: x = (0, γ/β) + t·(1, 0)',
    [0, 2, 4, 0, 1, 2],
    [
      'Rang(A) = 1 , &nbsp; Rang(A|b) = 1 , &nbsp; n = 2 Unbekannte',
      'unendlich viele Lösungen',
      'Beide Gleichungen beschreiben dieselbe Gerade. Jeder Punkt darauf ist eine Lösung.',
      'dim Kern(A) = n − Rang(A) = 2 − 1 = 1',
      'Lösungsmenge: x = 0 2 + t· 1 0 , t ∈ ℝ',
    ],
  ],
])('%s', (_, s, want) => {
  const got = lines(s);
  expect(got.slice(1)).toEqual(want);
  expect(got.join(' ')).not.toMatch(/NaN|Infinity|∞|–|−0(?![,\d])/);
});

test('the column picture of A = 0 with b ≠ 0 names the zero columns', () => {
  expect(lines([0, 0, 1, 0, 0, 2], 'col').at(-1)).toBe(
    'a₁ und a₂ sind null und erreichen nur den Nullpunkt. Keine Kombination erreicht b.',
  );
});

test('the line of an equation: foot point and direction, none without x₁ and x₂', () => {
  expect(equationLine(1, 1, 2)).toEqual({ foot: [1, 1], dir: [-1, 1] });
  expect(equationLine(0, 2, 4)).toEqual({ foot: [0, 2], dir: [-2, 0] });
  expect(equationLine(0, 0, 5)).toBeNull();
});
