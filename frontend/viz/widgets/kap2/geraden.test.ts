import { describe, expect, test } from 'vitest';
import type { Pt3 } from '$lib/viz';
import {
  GERADEN_PRESETS,
  geradenReadout,
  nonZeroText,
  position,
  type GeradenState,
} from './geraden';

const text = (html: string) =>
  html
    .replace(/<\/p>/g, '\n')
    .replace(/<[^>]*>/g, ' ')
    .replace(/[ \u00a0]+/g, ' ')
    .trim()
    .split('\n')
    .map((l) => l.trim())
    .filter(Boolean);

describe('the presets', () => {
  test('schneidend: coplanar, S = (2; 2; 0) at t₁ = t₂ = 2', () => {
    expect(geradenReadout(GERADEN_PRESETS.cut)).toBe(
      '<p>1. r₁ × r₂ = <span class="vec"><span>1</span><span>−1</span><span>1</span></span> ≠ 0 ⇒ Richtungen nicht parallel</p>' +
        '<p>2. Spatprodukt (p₂ − p₁) · (r₁ × r₂) = 0 = 0 ⇒ beide liegen in einer Ebene</p>' +
        '<p>p₁ + t₁r₁ = p₂ + t₂r₂ ergibt t₁ = 2, t₂ = 2</p>' +
        '<p><span class="pill ok">Schnittpunkt S = (2; 2; 0)</span></p>',
    );
  });

  test.each<[keyof typeof GERADEN_PRESETS, string[]]>([
    [
      'par',
      [
        '1. r₁ × r₂ = 0 0 0 = 0 ⇒ Richtungen parallel',
        '2. (p₂ − p₁) × r₁ = 2 0 −2 ≠ 0 ⇒ p₂ liegt nicht auf g₁',
        'Die Geraden sind (echt) parallel Abstand = 2',
      ],
    ],
    [
      'eq',
      [
        '1. r₁ × r₂ = 0 0 0 = 0 ⇒ Richtungen parallel',
        '2. (p₂ − p₁) × r₁ = 0 0 0 = 0 ⇒ p₂ liegt auf g₁',
        'Die Geraden sind gleich',
      ],
    ],
    [
      'skew',
      [
        '1. r₁ × r₂ = 0 0 1 ≠ 0 ⇒ Richtungen nicht parallel',
        '2. Spatprodukt (p₂ − p₁) · (r₁ × r₂) = 2 ≠ 0 ⇒ keine gemeinsame Ebene',
        'p₁ + t₁r₁ = p₂ + t₂r₂ ist nicht lösbar.',
        'windschief kürzester Abstand d = 2',
      ],
    ],
  ])('%s', (preset, lines) => {
    expect(text(geradenReadout(GERADEN_PRESETS[preset]))).toEqual(lines);
  });

  test('the pills carry their kinds', () => {
    const pills = (s: GeradenState) =>
      [...geradenReadout(s).matchAll(/class="pill (\w+)"/g)].map((m) => m[1]);
    expect(Object.values(GERADEN_PRESETS).map(pills)).toEqual([['ok'], ['info'], ['ok'], ['bad']]);
  });
});

test('a zero direction: only the warning, no test chain', () => {
  for (const r of [[0, 0, 0] as Pt3, [1e-10, 0, 0] as Pt3]) {
    const html = geradenReadout({ ...GERADEN_PRESETS.cut, r2: r });
    expect(html).toBe(
      '<p><span class="pill warn">Ein Richtungsvektor ist 0. Das ist keine Gerade.</span></p>',
    );
  }
});

test('"windschief": setting the third component of p₂ to 0 makes the lines meet at the origin', () => {
  const s = { ...GERADEN_PRESETS.skew, p2: [0, 0, 0] as Pt3 };
  expect(text(geradenReadout(s)).at(-1)).toBe('Schnittpunkt S = (0; 0; 0)');
});

test('"parallel" with p₂ = (2, 0, 2) on g₁: the lines are equal', () => {
  const s = { ...GERADEN_PRESETS.par, p2: [2, 0, 2] as Pt3 };
  expect(text(geradenReadout(s)).at(-1)).toBe('Die Geraden sind gleich');
});

describe('one scale-aware test decides coplanarity and intersection', () => {
  // [case, state, kind] where the old absolute tolerances (1e-9 on σ, 1e-6 on the distance)
  // gave a chain that contradicted itself or depended on the unit of length
  test.each<[string, GeradenState, string]>([
    [
      // σ = 1e-8 > 1e-9 said "keine gemeinsame Ebene", while the distance 1e-8 < 1e-6 said "cut"
      'tiny offset out of the plane',
      { p1: [0, 0, 0], r1: [1, 0, 0], p2: [0, 0, 1e-8], r2: [0, 1, 0] },
      'skew',
    ],
    [
      // rounding leaves σ ≈ 1e-16 for lines that do meet
      'decimal directions that meet',
      { p1: [0.1, 0.2, 0.3], r1: [0.7, 0.1, 0.3], p2: [0.5, 0, 0.5], r2: [0.3, 0.3, 0.1] },
      'cut',
    ],
  ])('%s', (_, state, kind) => {
    const pos = position(state);
    expect(pos.kind).toBe(kind);
    const lines = text(geradenReadout(state));
    const planeLine = lines.find((l) => l.startsWith('2. Spatprodukt'));
    if (kind === 'cut') {
      expect(planeLine).toMatch(/= 0 ⇒ beide liegen in einer Ebene$/);
      expect(lines.some((l) => l.startsWith('Schnittpunkt S'))).toBe(true);
    }
    if (kind === 'skew') {
      expect(planeLine).toMatch(/≠ 0 ⇒ keine gemeinsame Ebene$/);
      // the values the test found non-zero never read as 0
      expect(planeLine).not.toMatch(/= 0 ≠/);
      expect(lines.at(-1)).not.toMatch(/d = 0$/);
    }
  });
});

// in micrometres or in kilometres every product is tiny or huge, and the verdicts stay
test.each([1e-6, 1e6])('every preset keeps its verdict when all inputs are scaled by %d', (k) => {
  for (const preset of Object.values(GERADEN_PRESETS)) {
    const verdict = (s: GeradenState) => text(geradenReadout(s)).at(-1)?.split(' = ')[0];
    expect(verdict(scaled(preset, k))).toBe(verdict(preset));
  }
});

function scaled(s: GeradenState, k: number): GeradenState {
  const m = (v: Pt3) => v.map((x) => x * k) as unknown as Pt3;
  return { p1: m(s.p1), r1: m(s.r1), p2: m(s.p2), r2: m(s.r2) };
}

test.each([
  [2, 3, '2'],
  [0.0004, 3, '0,0004'],
  [-0.000012345, 3, '−0,000012'],
  [0, 3, '0'],
  [1e-30, 3, '0'],
])('nonZeroText(%d, %d) = %s', (x, d, want) => {
  expect(nonZeroText(x, d)).toBe(want);
});

test('no −0 in the chain', () => {
  const s: GeradenState = { p1: [-0, 0, -0], r1: [1, -0, 0], p2: [0, -0, 0], r2: [-0, 1, -0] };
  expect(geradenReadout(s)).not.toMatch(/−0(?![,\d])/);
});
