import { expect, test } from 'vitest';
import { toMat2 } from './abbildung';
import {
  EIGEN_PRESETS,
  eigenAngles,
  eigenwerteReadout,
  fittedSpan,
  isEigenDirection,
  nextEigenAngle,
  unit,
} from './eigenwerte';
import { paragraphTexts } from '$lib/viz/widgets/shared/readout-text';

const preset = (key: string) => toMat2(EIGEN_PRESETS[key]);

test('"Bsp. 3.6.2" at θ = 0,35: no eigenvector yet; λ₁ = 5, λ₂ = −1', () => {
  expect(paragraphTexts(eigenwerteReadout(preset('ex'), unit(0.35)))).toEqual([
    'x = 0,939 0,343 &nbsp; Ax = 2,311 2,907 &nbsp; Winkel zwischen x und Ax: 31,5°',
    'Ax zeigt in eine andere Richtung, x ist kein Eigenvektor',
    'Charakteristisches Polynom: det(A − λI) = λ² − 4λ + (−5) = 0',
    'λ₁ = 5, λ₂ = −1 &nbsp; Probe: λ₁+λ₂ = 4 = Spur, &nbsp; λ₁·λ₂ = −5 = det',
  ]);
  const along = eigenwerteReadout(preset('ex'), unit(Math.PI / 4));
  expect(paragraphTexts(along)[1]).toBe('Eigenvektor gefunden: Ax = 5·x, also λ = 5');
});

test('"Drehung": complex eigenvalues, no eigen direction anywhere on the circle', () => {
  const rot = preset('rot');
  expect(paragraphTexts(eigenwerteReadout(rot, unit(1)))[3]).toBe(
    'λ = 0 ± 1i: komplex, keine reelle Eigenrichtung',
  );
  const found = Array.from({ length: 3600 }, (_, k) => isEigenDirection(rot, unit(k / 573)));
  expect(found.some(Boolean)).toBe(false);
  expect([eigenAngles(rot), nextEigenAngle(rot, 0)]).toEqual([[], null]);
});

test('"diagonal": x on the x₁ axis is an eigen direction with λ = 2', () => {
  expect(paragraphTexts(eigenwerteReadout(preset('diag'), unit(0)))[1]).toBe(
    'Eigenvektor gefunden: Ax = 2·x, also λ = 2',
  );
  expect(eigenAngles(preset('diag'))).toEqual(
    [0, Math.PI / 2, Math.PI, (3 * Math.PI) / 2].map((a) => Number(a.toFixed(12))),
  );
});

test('the eigen test: the sine below 0,025, or Ax of length 0', () => {
  const sing = toMat2([1, 2, 2, 4]);
  // (2, −1)/√5 is mapped to 0: an eigenvector of the eigenvalue 0
  expect(isEigenDirection(sing, [2 / Math.sqrt(5), -1 / Math.sqrt(5)])).toBe(true);
  const ex = preset('ex');
  expect(isEigenDirection(ex, unit(Math.PI / 4 + 0.012))).toBe(true);
  expect(isEigenDirection(ex, unit(Math.PI / 4 + 0.05))).toBe(false);
});

test('the stops after θ: the next eigen direction anticlockwise, wrapping past 2π', () => {
  const ex = preset('ex');
  const back = Math.atan2(-1, 2) + 2 * Math.PI;
  expect(nextEigenAngle(ex, 0.35)).toBeCloseTo((5 * Math.PI) / 4 - Math.PI, 12);
  expect(nextEigenAngle(ex, Math.PI / 4)).toBeCloseTo(Math.atan2(1, -2), 12);
  expect(nextEigenAngle(ex, back)).toBeCloseTo(Math.PI / 4, 12);
  // the shear has one eigen direction only: the x₁ axis, both ways
  expect(eigenAngles(preset('shear'))).toEqual([0, Number(Math.PI.toFixed(12))]);
});

test('the span fits the image of the unit circle, within 5 … 30', () => {
  expect(fittedSpan(preset('rot'))).toBe(5);
  // the largest |Ax| on the circle is the largest singular value of A, √(15 + √200)
  expect(fittedSpan(preset('ex'))).toBeCloseTo(2.5 * Math.sqrt(15 + Math.sqrt(200)) + 1, 2);
  expect(fittedSpan(toMat2([40, 0, 0, 1]))).toBe(30);
});
