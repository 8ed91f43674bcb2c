import { describe, expect, test } from 'vitest';
import { Fraction, matrixHtml } from '$lib/viz';
import {
  counterText,
  eliminate,
  GAUSS_PRESETS,
  inputGridHtml,
  matrixCellsHtml,
  presetTexts,
  readFields,
  readoutHtml,
  startTexts,
  stepBoxHtml,
  type Elimination,
  type GaussMode,
} from './gauss';

const run = (key: string): Elimination => {
  const p = GAUSS_PRESETS[key];
  return eliminate(p.mode, readFields(presetTexts(p)) as Fraction[][]);
};
const texts = (e: Elimination) => e.steps.map((s) => s.text);
const last = (e: Elimination) => readoutHtml(e.steps.length - 1, e);

describe('the presets step by step', () => {
  test('"Skript 3.4": seven steps to x₁ = −3, x₂ = 3/2, x₃ = −1/2', () => {
    const e = run('s34');
    expect(texts(e)).toEqual([
      'Erweiterte Koeffizientenmatrix (A|b)',
      'Z₁ ↔ Z₂ tauschen (Pivot ≠ 0 nach oben holen)',
      'Z₃ ← Z₃ − Z₁ (Null unter dem Pivot)',
      'Stufenform erreicht: 3 Pivots, also Rang(A) = 3',
      'Z₃ ← Z₃ · 1/2 (Pivot auf 1 bringen)',
      'Z₂ ← Z₂ − Z₃ (Null über dem Pivot)',
      'Z₁ ← Z₁ − 2·Z₃ (Null über dem Pivot)',
      'Z₁ ← Z₁ − 4·Z₂ (Null über dem Pivot)',
    ]);
    expect(counterText(0, e)).toBe('Schritt 0 / 7');
    expect(stepBoxHtml(e.steps[0])).toBe('Erweiterte Koeffizientenmatrix (A|b)');
    expect(stepBoxHtml(e.steps[2])).toBe(
      '<span class="c-muted">Phase 1 · </span>Z₃ ← Z₃ − Z₁ (Null unter dem Pivot)',
    );
    expect(stepBoxHtml(e.steps[4])).toMatch(/^<span class="c-muted">Phase 2 · <\/span>/);
    expect(last(e)).toBe(
      '<p><span class="pill ok">Rang(A) = Rang(A|b) = n = 3: genau eine Lösung</span></p>' +
        '<p>x₁ = −3, &nbsp; x₂ = <span class="fr"><span>3</span><span>2</span></span>, &nbsp; ' +
        'x₃ = −<span class="fr"><span>1</span><span>2</span></span></p>',
    );
    expect(readoutHtml(3, e)).toBe(
      '<p class="c-muted">Klick weiter bis zum letzten Schritt, dann steht hier die Auswertung.</p>',
    );
  });

  test('"unendlich viele": swap, scaling by −1, rank 2, x₃ = t free', () => {
    const e = run('inf');
    expect(texts(e)).toContain('Z₂ ↔ Z₃ tauschen (Pivot ≠ 0 nach oben holen)');
    expect(texts(e)).toContain('Z₂ ← Z₂ · (−1) (Pivot auf 1 bringen)');
    expect(texts(e).slice(1, 3)).toEqual([
      'Z₂ ← Z₂ − 2·Z₁ (Null unter dem Pivot)',
      'Z₃ ← Z₃ − Z₁ (Null unter dem Pivot)',
    ]);
    expect(e.pivots).toHaveLength(2);
    expect(last(e)).toBe(
      '<p><span class="pill warn">Rang(A) = Rang(A|b) = 2 &lt; n = 3: unendlich viele Lösungen</span></p>' +
        '<p>Freie Variable: x₃ = t (dim Kern = 1)</p><p>x₁ = t</p><p>x₂ = 3 − 2·t</p>',
    );
  });

  test('"keine Lösung": the zero row 0 = 2 contradicts', () => {
    expect(last(run('none'))).toBe(
      '<p>Z₂ lautet 0 = 2: ein Widerspruch.</p>' +
        '<p><span class="pill bad">Rang(A) = 1 &lt; Rang(A|b) = 2: keine Lösung</span></p>',
    );
    expect(texts(run('none'))).toContain('Stufenform erreicht: 1 Pivot, also Rang(A) = 1');
  });

  test('"Skript-Inverse": the right half is A⁻¹ with integer entries', () => {
    const e = run('inv');
    expect(e.steps[0].text).toBe('Startmatrix (A|I)');
    expect(last(e)).toBe(
      '<p><span class="pill ok">Links steht I, rechts steht A⁻¹</span></p>' +
        `<p>A⁻¹ = ${matrixHtml([
          [-2, -2, 3],
          [2, 1, -2],
          [-1, 0, 1],
        ])}</p>`,
    );
  });
});

describe('verdicts of other systems', () => {
  const solve = (mode: GaussMode, rows: string[][]) =>
    last(eliminate(mode, readFields(rows) as Fraction[][]));

  test.each([
    [
      'two free variables with their parameters t₁, t₂',
      [
        ['1', '2', '−1', '4'],
        ['2', '4', '−2', '8'],
        ['0', '0', '0', '0'],
      ],
      '<p>Freie Variablen: x₂ = t₁, x₃ = t₂ (dim Kern = 2)</p><p>x₁ = 4 − 2·t₁ + t₂</p>',
    ],
    [
      'a free variable with a fraction coefficient and no constant',
      [
        ['2', '1', '0'],
        ['4', '2', '0'],
      ],
      '<p>Freie Variable: x₂ = t (dim Kern = 1)</p><p>x₁ = −1/2·t</p>',
    ],
    [
      'the zero matrix: every variable free, no pivot row',
      [
        ['0', '0', '0'],
        ['0', '0', '0'],
      ],
      '<p>Freie Variablen: x₁ = t₁, x₂ = t₂ (dim Kern = 2)</p>',
    ],
    [
      'an entry typed as a decimal and as a fraction',
      [
        ['0,5', '0', '1/4'],
        ['0', '−1.5', '3'],
      ],
      '<p>x₁ = <span class="fr"><span>1</span><span>2</span></span>, &nbsp; x₂ = −2</p>',
    ],
  ])('%s', (_, rows, tail) => {
    expect(solve('lgs', rows)).toContain(tail);
  });

  test('a singular matrix has no inverse', () => {
    expect(
      solve('inv', [
        ['1', '2'],
        ['2', '4'],
      ]),
    ).toBe(
      '<p><span class="pill bad">Rang &lt; n: A ist singulär, es gibt keine Inverse (det A = 0).</span></p>',
    );
  });
});

describe('fields that do not read', () => {
  test.each([
    ['1/0', 'Zeile 1, Spalte 2: „1/0“ hat den Nenner 0.'],
    ['abc', 'Zeile 1, Spalte 2: „abc“ ist keine Zahl und kein Bruch.'],
    ['1e999', 'Zeile 1, Spalte 2: „1e999“ hat einen zu großen Exponenten.'],
    ['<b>x</b>', 'Zeile 1, Spalte 2: „&lt;b&gt;x&lt;/b&gt;“ ist keine Zahl und kein Bruch.'],
    [
      '12345678901234567890123456789x',
      'Zeile 1, Spalte 2: „123456789012345678901234…“ ist keine Zahl und kein Bruch.',
    ],
  ])('"%s" is named with its place and the reason', (text, message) => {
    const read = readFields([['1', text]]);
    expect(read).toEqual({
      r: 0,
      c: 1,
      message: `${message} Bitte nur Zahlen oder Brüche wie 3/4 eingeben.`,
    });
  });

  test('an empty field reads as 0, the minus sign and comma as "-" and "."', () => {
    expect((readFields([['', '−2,5', '3/−6']]) as Fraction[][])[0].map(String)).toEqual([
      '0',
      '−5/2',
      '−1/2',
    ]);
  });
});

describe('what the widget shows of a step', () => {
  test('the cells of a step carry its marks: changed row, source row, pivot, b column', () => {
    const e = run('s34');
    const cells = matrixCellsHtml(e.steps[2], e.n);
    expect(cells.match(/<span[^>]*>[^<]*<\/span>/g)?.slice(0, 4)).toEqual([
      '<span class="src piv">1</span>',
      '<span class="src">4</span>',
      '<span class="src">2</span>',
      '<span class="aug src">2</span>',
    ]);
    expect(cells).toContain(
      '<span class="hl">0</span><span class="hl">0</span><span class="hl">2</span>',
    );
  });

  test('the input grid: b column marked, start values, every field named', () => {
    expect(startTexts('lgs', 2)).toEqual([
      ['1', '0', '0'],
      ['0', '1', '0'],
    ]);
    expect(startTexts('inv', 2)).toEqual([
      ['1', '0'],
      ['0', '1'],
    ]);
    const html = inputGridHtml(
      'lgs',
      [
        ['1', '"2'],
        ['3', '4'],
      ].map((r) => [...r, '0']),
    );
    expect(html.match(/<input/g)).toHaveLength(6);
    expect(html).toContain('class="aug" data-r="1" data-c="2" aria-label="Zeile 2, Spalte 3"');
    expect(html).toContain('value="&quot;2"');
    expect(inputGridHtml('inv', startTexts('inv', 2))).not.toContain('aug');
  });
});

// A small generator with a seed, so a failing matrix can be found again.
function random(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** An entry as a student might type it: a small integer, a fraction, or six decimals. */
function entryText(rnd: () => number, kind: number): string {
  const int = (k: number) => Math.floor(rnd() * (2 * k + 1)) - k;
  if (kind === 0) return String(int(6));
  if (kind === 1) return `${int(9)}/${1 + Math.floor(rnd() * 9)}`;
  const micro = int(9_999_999);
  const sign = micro < 0 ? '-' : '';
  const a = Math.abs(micro);
  return `${sign}${Math.floor(a / 1e6)}.${String(a % 1e6).padStart(6, '0')}`;
}

const fr = (x: number) => new Fraction(x);
function product(a: Fraction[][], b: Fraction[][]): Fraction[][] {
  return a.map((row) => b[0].map((_, j) => row.reduce((s, x, r) => s.add(x.mul(b[r][j])), fr(0))));
}
function determinant(a: Fraction[][]): Fraction {
  if (a.length === 1) return a[0][0];
  return a[0].reduce((sum, x, j) => {
    const minor = a.slice(1).map((row) => row.filter((_, c) => c !== j));
    const term = x.mul(determinant(minor));
    return j % 2 === 0 ? sum.add(term) : sum.sub(term);
  }, fr(0));
}
const isIdentity = (m: Fraction[][]) =>
  m.every((row, i) => row.every((x, j) => (i === j ? x.isOne() : x.isZero())));

// 300 eliminations on fractions of many digits, with an exact check of each: room for a busy machine
test(
  'A·A⁻¹ and A⁻¹·A are exactly I for random matrices up to 4 × 4 with six-decimal entries',
  {
    timeout: 30_000,
  },
  () => {
    const rnd = random(20240613);
    let inverted = 0;
    let singular = 0;
    for (let trial = 0; trial < 300; trial++) {
      const n = 2 + (trial % 3);
      const kind = trial % 4 === 3 ? Math.floor(rnd() * 3) : 2;
      // every tenth matrix gets a repeated row, so singular input is tried as well
      const rows = Array.from({ length: n }, () =>
        Array.from({ length: n }, () => entryText(rnd, kind)),
      );
      if (trial % 10 === 9) rows[n - 1] = [...rows[0]];
      const a = readFields(rows) as Fraction[][];
      const e = eliminate('inv', a);
      expect(e.steps.length).toBeLessThanOrEqual(21);
      if (determinant(a).isZero()) {
        singular++;
        expect(e.pivots.length).toBeLessThan(n);
        expect(e.verdict).toContain('A ist singulär');
        continue;
      }
      inverted++;
      const final = e.steps.at(-1)!.matrix;
      expect(isIdentity(final.map((row) => row.slice(0, n)))).toBe(true);
      const inverse = final.map((row) => row.slice(n));
      expect(isIdentity(product(a, inverse))).toBe(true);
      expect(isIdentity(product(inverse, a))).toBe(true);
    }
    expect([inverted > 250, singular >= 30]).toEqual([true, true]);
  },
);

test('A·x = b holds exactly for the unique solution of random systems', () => {
  const rnd = random(7);
  for (let trial = 0; trial < 150; trial++) {
    const n = 2 + (trial % 3);
    const rows = Array.from({ length: n }, () =>
      Array.from({ length: n + 1 }, () => entryText(rnd, trial % 3)),
    );
    const read = readFields(rows) as Fraction[][];
    const a = read.map((row) => row.slice(0, n));
    if (determinant(a).isZero()) continue;
    const e = eliminate('lgs', read);
    const final = e.steps.at(-1)!.matrix;
    const x = e.pivots.map(([p]) => [final[p][n]]);
    expect(product(a, x).map(([v], i) => v.sub(read[i][n]).isZero())).toEqual(Array(n).fill(true));
  }
});
