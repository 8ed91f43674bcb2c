import { expect, test } from 'vitest';
import { FUNCTIONS, inDomain, monotony, startX, symmetry, umkehrReadout } from './umkehr';

const byLabel = (label: string) => FUNCTIONS.find((fn) => fn.label === label)!;

test.each([
  // label, monotony, symmetry, start x after choosing it
  ['x³ auf ℝ', 'up', 'odd', 0.3],
  ['eˣ auf ℝ', 'up', 'none', -0.7],
  ['x² auf x ≥ 0', 'up', 'none', 1.8],
  ['x² auf ℝ', 'none', 'even', 0.3],
  ['sin auf [−π/2, π/2]', 'up', 'odd', 0.3],
  ['sin auf ℝ', 'none', 'odd', 0.3],
  ['2x + 1', 'up', 'none', 0.3],
  ['1/x auf x > 0', 'down', 'none', 3.375],
])('%s: monotony %s, symmetry %s, start at %d', (label, mono, sym, x) => {
  const fn = byLabel(label);
  expect([monotony(fn), symmetry(fn)]).toEqual([mono, sym]);
  expect(startX(fn)).toBeCloseTo(x, 12);
});

test('the readout at the start: x³ at 0,8, invertible, odd, the swapped coordinates', () => {
  expect(umkehrReadout(FUNCTIONS[0], 0.8)).toBe(
    '<p><span class="pill ok">streng monoton wachsend</span> <span class="pill info">ungerade: f(−x) = −f(x)</span></p>' +
      '<p>umkehrbar: <b class="c-red">f⁻¹(y) = ∛y</b> (roter Graph)</p>' +
      '<p class="c-muted">Spiegeln an y = x vertauscht die Koordinaten: (0,8; 0,51) → (0,51; 0,8)</p>',
  );
});

test('x² on ℝ is not invertible; 1/x falls; eˣ gets no symmetry pill; no "−0" at the origin', () => {
  const square = umkehrReadout(byLabel('x² auf ℝ'), 0.3);
  expect(square).toContain(
    '<span class="pill bad">nicht streng monoton</span> <span class="pill info">gerade: f(−x) = f(x)</span>',
  );
  expect(square).toContain(
    'Der rote, gespiegelte Graph ordnet manchen x zwei y-Werte zu. Er ist keine Funktion, f ist nicht umkehrbar.',
  );
  expect(umkehrReadout(byLabel('1/x auf x > 0'), 2)).toContain(
    '<span class="pill ok">streng monoton fallend</span></p><p>umkehrbar: <b class="c-red">f⁻¹(y) = 1/y</b>',
  );
  expect(umkehrReadout(byLabel('eˣ auf ℝ'), 0)).not.toContain('pill info');
  expect(umkehrReadout(FUNCTIONS[0], -0.001)).toContain('(0; 0) → (0; 0)');
});

test('the point stays on the domain', () => {
  const inverse = byLabel('1/x auf x > 0');
  expect([inDomain(inverse, -2), inDomain(inverse, 9), inDomain(inverse, 1)]).toEqual([0.15, 6, 1]);
});
