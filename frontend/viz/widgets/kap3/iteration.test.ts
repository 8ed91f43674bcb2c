import { expect, test } from 'vitest';
import type { Pt } from '$lib/viz';
import {
  exactSolution,
  ITER_PRESETS,
  iterate,
  iterationReadout,
  LIMIT,
  spectralRadii,
  staircase,
  START_VECTOR,
} from './iteration';
import type { System2 } from './system2';
import { paragraphTexts } from '$lib/viz/widgets/shared/readout-text';

const lines = (s: System2, k = 5, x0: Pt = START_VECTOR) =>
  paragraphTexts(iterationReadout(s, x0, k));
const rows = (s: System2, k: number) =>
  [...iterationReadout(s, START_VECTOR, k).matchAll(/<tr>(.*?)<\/tr>/g)].map((m) =>
    [...m[1].matchAll(/<t[dh][^>]*>(.*?)<\/t[dh]>/g)].map((c) => c[1]),
  );

test('"diagonaldominant": x* = (1; 2), both rows dominant, ρ 0,289 and 0,083', () => {
  expect(lines(ITER_PRESETS.dom)).toEqual([
    'exakte Lösung x* = (1; 2)',
    'strikt diagonaldominant? Zeile 1: |4| &gt; |1|, &nbsp; Zeile 2: |3| &gt; |1| ja',
    'Spektralradius: ρ(T_Jacobi) = 0,289, &nbsp; ρ(T_GS) = 0,083 &lt; 1: konvergiert',
    'Bei 2×2 gilt sogar ρ(T_GS) = ρ(T_Jacobi)². Darum ist Gauß-Seidel hier etwa doppelt so schnell.',
  ]);
  const table = rows(ITER_PRESETS.dom, 5);
  expect(table[0]).toEqual(['k', 'Jacobi x⁽ᵏ⁾', 'Fehler', 'Gauß-Seidel x⁽ᵏ⁾', 'Fehler']);
  // x¹ by Jacobi: ((6 + 2,5)/4, (7 + 3)/3); by Gauss–Seidel x₂ already uses the new x₁
  expect(table[2]).toEqual(['1', '(2,125; 3,333)', '1,7445', '(2,125; 1,625)', '1,1859']);
  expect(table.at(-1)![0]).toBe('5');
});

test('"langsam" and "divergiert": ρ values 0,775 and 0,6; 2,449 with the bad pill and "nein"', () => {
  expect(lines(ITER_PRESETS.slow)[2]).toBe(
    'Spektralradius: ρ(T_Jacobi) = 0,775, &nbsp; ρ(T_GS) = 0,6 &lt; 1: konvergiert',
  );
  const div = lines(ITER_PRESETS.div);
  expect(div[1]).toBe(
    'strikt diagonaldominant? Zeile 1: |1| ≤ |3|, &nbsp; Zeile 2: |1| ≤ |2| nein',
  );
  expect(div[2]).toBe(
    'Spektralradius: ρ(T_Jacobi) = 2,449, &nbsp; ρ(T_GS) = 6 ≥ 1: konvergiert nicht',
  );
});

test('a diverging run is held at ±10⁴, says so, and the table stops at row 8', () => {
  expect(lines(ITER_PRESETS.div, 5)).not.toContain(expect.stringContaining('10⁴'));
  const far = lines(ITER_PRESETS.div, 15);
  expect(far[3]).toBe(
    'Die Iterierten wachsen über 10⁴ hinaus und werden dort abgeschnitten: Das Verfahren divergiert.',
  );
  const it = iterate(ITER_PRESETS.div, START_VECTOR, 15)!;
  expect(it.held).toBe(true);
  expect(it.gaussSeidel.flat().every((v) => Math.abs(v) <= LIMIT)).toBe(true);
  const table = rows(ITER_PRESETS.div, 15);
  expect(table.map((r) => r[0])).toEqual(['k', '0', '1', '2', '3', '4', '5', '6', '7', '8']);
  expect(table.flat().join(' ')).not.toMatch(/NaN|Infinity|e\+/);
  // entries so large that a step overflows still give numbers held at the limit
  const huge = iterate([1e-8, 1e308, 1, 1e-8, 1e308, 1], [1, 1], 3)!;
  expect(huge.jacobi.flat().every(Number.isFinite)).toBe(true);
});

test('a zero on the diagonal: only the bad pill; det A = 0: the warn pill and "–" errors', () => {
  expect(iterationReadout([0, 1, 1, 1, 2, 1], START_VECTOR, 5)).toBe(
    '<p><span class="pill bad">Ein Diagonalelement ist 0: D ist nicht invertierbar, beide Verfahren sind so nicht anwendbar.</span></p>',
  );
  const singular: System2 = [1, 2, 3, 2, 4, 6];
  expect(lines(singular)[0]).toBe('det A = 0: keine eindeutige Lösung');
  expect(rows(singular, 2)[1]).toEqual(['0', '(−3; −2,5)', '–', '(−3; −2,5)', '–']);
  expect(exactSolution(singular)).toBeNull();
});

test('ρ(T_GS) = ρ(T_Jacobi)²; the staircase moves x₁ first, then x₂', () => {
  const { jacobi, gaussSeidel } = spectralRadii(ITER_PRESETS.slow);
  expect(gaussSeidel).toBeCloseTo(jacobi ** 2, 12);
  expect(
    staircase([
      [0, 0],
      [1, 2],
      [3, 4],
    ]),
  ).toEqual([
    [0, 0],
    [1, 0],
    [1, 2],
    [3, 2],
    [3, 4],
  ]);
});
