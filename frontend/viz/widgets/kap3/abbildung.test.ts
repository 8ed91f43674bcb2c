import { expect, test } from 'vitest';
import { abbildungReadout, MAP_PRESETS, rank2, toMat2 } from './abbildung';

const lines = (html: string) => [...html.matchAll(/<p>(.*?)<\/p>/g)].map((m) => m[1]);
const text = (html: string) => html.replace(/<[^>]*>/g, '');
const readout = (key: string, x: [number, number] = [1, 1.5]) =>
  lines(abbildungReadout(toMat2(MAP_PRESETS[key]), x));

test('"Scherung" with x = (1; 1,5): columns, image of x, determinant, eigenvalues', () => {
  const [cols, image, det, area, eigen] = readout('shear');
  expect(cols).toContain(
    '1. Spalte = Ae₁ = <span class="c-ink">(1; 0)</span>, 2. Spalte = Ae₂ = <span class="c-red">(1; 1)</span>',
  );
  expect(image).toBe(
    'A x = 1·(1; 0) + 1,5·(1; 1) = <b class="c-green">(2,5; 1,5)</b> (Linearkombination der Spalten)',
  );
  expect(det).toBe('det A = ad − bc = 1·1 − 1·0 = <b>1</b> &nbsp; Rang 2');
  expect(area).toBe(
    '<span class="pill ok">Flächen werden mit 1 multipliziert, A ist invertierbar</span>',
  );
  const e1 = '<span class="vec"><span>1</span><span>0</span></span>';
  expect(eigen).toBe(`Eigenwerte: λ₁ = 1, λ₂ = 1 &nbsp; Eigenvektoren ${e1}, ${e1}`);
});

test.each([
  [
    'sing',
    'det = 0: Die Ebene wird zusammengequetscht. A ist singulär, nicht invertierbar.',
    'Rang 1',
    'Eigenwerte: λ₁ = 2, λ₂ = 0',
  ],
  [
    'rot',
    'Flächen werden mit 1 multipliziert',
    'Rang 2',
    'Eigenwerte: λ = 0,707 ± 0,707i (komplex): Keine Richtung bleibt erhalten.',
  ],
  ['refl', 'det &lt; 0: gespiegelt, Flächen ×1', 'Rang 2', 'Eigenwerte: λ₁ = 1, λ₂ = −1'],
  ['stretch', 'Flächen werden mit 1 multipliziert', 'Rang 2', 'Eigenwerte: λ₁ = 2, λ₂ = 0,5'],
  ['ex', 'det &lt; 0: gespiegelt, Flächen ×5', 'Rang 2', 'Eigenwerte: λ₁ = 5, λ₂ = −1'],
])('preset %s: %s, %s, %s', (key, area, rank, eigen) => {
  const [, , det, areaLine, eigenLine] = readout(key);
  expect(areaLine).toContain(area);
  expect(det).toMatch(new RegExp(`${rank}$`));
  expect(eigenLine.startsWith(eigen)).toBe(true);
});

test('a mirror is still invertible; A = λI has every direction; the zero matrix has rank 0', () => {
  expect(readout('refl')[3]).toBe(
    '<span class="pill warn">det &lt; 0: gespiegelt, Flächen ×1</span> <span class="pill ok">invertierbar</span>',
  );
  const scalar = lines(abbildungReadout(toMat2([2, 0, 0, 2]), [1, 1]));
  expect(scalar[4]).toBe('Eigenwerte: λ₁ = 2, λ₂ = 2 (A = λI, jeder Vektor ist Eigenvektor)');
  expect(rank2(toMat2([0, 0, 0, 0]))).toBe(0);
  expect(rank2(toMat2([0, 0, 0, 1e-8]))).toBe(1);
  const zero = text(abbildungReadout(toMat2([-0, 0, 0, -0]), [-0, 0]));
  expect(zero).toContain('= (0; 0) (Linear');
  expect(zero).not.toMatch(/−0(?![,\d])/);
});
