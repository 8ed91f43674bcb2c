import { describe, expect, test } from 'vitest';
import { clampStep, gramSchmidt, gramSchmidtReadout } from './gram-schmidt';

const v = (...entries: string[]) =>
  `<span class="vec">${entries.map((e) => `<span>${e}</span>`).join('')}</span>`;
const x1 = [3, 1] as const;
const x2 = [2, 3] as const;

test('x₁ = (3, 1), x₂ = (2, 3): projection (2,7; 0,9), y₂ = (−0,7; 2,1), angle 37,9°', () => {
  const g = gramSchmidt(x1, x2);
  expect([g.dot21, g.c]).toEqual([9, 10]);
  expect(g.p[0]).toBeCloseTo(2.7, 12);
  expect(g.p[1]).toBeCloseTo(0.9, 12);
  expect(g.y2[0]).toBeCloseTo(-0.7, 12);
  expect(g.y2[1]).toBeCloseTo(2.1, 12);
  expect(g.gamma).toBeCloseTo(37.875, 3);
  expect(g.state).toBe('schief');
});

describe('readout per step', () => {
  test.each([
    [
      0,
      `<p><b>Start:</b> x₁ = ${v('3', '1')}, x₂ = ${v('2', '3')} sind linear unabhängig, aber nicht senkrecht (Winkel 37,9°).</p>`,
    ],
    [1, `<p><b>Schritt 1:</b> Der erste Vektor bleibt, wie er ist: y₁ = x₁ = ${v('3', '1')}</p>`],
    [
      2,
      '<p><b>Schritt 2:</b> Projektion von x₂ auf y₁ (sein „Schatten“):</p>' +
        `<p>⟨x₂,y₁⟩/⟨y₁,y₁⟩ · y₁ = 9/10 · ${v('3', '1')} = <b class="c-violet">${v('2,7', '0,9')}</b></p>`,
    ],
    [
      3,
      '<p><b>Schritt 3:</b> Schatten abziehen. Übrig bleibt der senkrechte Anteil:</p>' +
        `<p>y₂ = x₂ − Proj. = ${v('2', '3')} − ${v('2,7', '0,9')} = <b class="c-green">${v('−0,7', '2,1')}</b></p>` +
        '<p>Probe: ⟨y₁,y₂⟩ = 0 ✓</p>',
    ],
    [
      4,
      '<p><b>Schritt 4:</b> Beide auf Länge 1 bringen (normieren):</p>' +
        `<p>e₁ = y₁/‖y₁‖ = ${v('0,949', '0,316')}, &nbsp; e₂ = y₂/‖y₂‖ = ${v('−0,316', '0,949')}</p>` +
        '<p><span class="pill ok">Orthonormalbasis: ⟨eᵢ,eⱼ⟩ = δᵢⱼ</span></p>',
    ],
  ])('step %d', (step, want) => {
    expect(gramSchmidtReadout(step, x1, x2)).toBe(want);
  });
});

// The start text names the real state of the pair instead of always claiming "independent".
test.each([
  [[3, 1], [2, 3], 'sind linear unabhängig, aber nicht senkrecht (Winkel 37,9°).'],
  [[3, 1], [-1, 3], 'sind linear unabhängig und schon senkrecht (Winkel 90°).'],
  [[3, 1], [-1.5, -0.5], 'sind linear abhängig (parallel): Ab Schritt 3 bricht das Verfahren ab.'],
  [[2, 1], [0, 0], 'sind linear abhängig (parallel): Ab Schritt 3 bricht das Verfahren ab.'],
  [
    [0, 0],
    [2, 3],
    'sind linear abhängig, denn x₁ ist der Nullvektor: Ab Schritt 2 bricht das Verfahren ab.',
  ],
] as const)('start text for x₁ = %j, x₂ = %j', (a, b, want) => {
  expect(gramSchmidtReadout(0, a, b)).toMatch(
    new RegExp(`</span> ${want.replace(/[()]/g, '\\$&')}</p>$`),
  );
});

test('x₂ parallel to x₁: steps 1 and 2 as usual, steps 3 and 4 only the bad pill', () => {
  const par = [6, 2] as const;
  expect(gramSchmidtReadout(2, x1, par)).toContain('<b class="c-violet">');
  for (const step of [3, 4])
    expect(gramSchmidtReadout(step, x1, par)).toBe(
      '<p><span class="pill bad">x₁ und x₂ sind parallel: y₂ = 0, das Verfahren bricht ab.</span></p>',
    );
});

test('x₁ = 0: no division by ⟨y₁,y₁⟩ = 0 from step 2 on, and never an orthonormal basis', () => {
  expect(gramSchmidtReadout(1, [0, 0], x2)).toContain('y₁ = x₁ =');
  for (const step of [2, 3, 4]) {
    const html = gramSchmidtReadout(step, [0, 0], x2);
    expect(html).toMatch(/^<p><span class="pill bad">x₁ ist der Nullvektor/);
    expect(html).not.toContain('Orthonormalbasis');
  }
});

test('a probe of binary noise reads 0, never −0', () => {
  const html = gramSchmidtReadout(3, [0.5, 3.5], [2.5, -1.5]);
  expect(html).not.toMatch(/−0(?![,\d])/);
});

test.each([
  [-1, 0],
  [2, 2],
  [5, 4],
])('step %d is clamped to %d', (step, want) => {
  expect(clampStep(step)).toBe(want);
});
