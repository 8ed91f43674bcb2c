import { describe, expect, test } from 'vitest';
import {
  compareElements,
  elementPositions,
  operationResult,
  parseSet,
  vennParts,
  vennReadout,
  vennSvg,
} from './venn';

describe('reading and ordering sets', () => {
  test.each([
    ['1, 4', ['1', '4']],
    ['10, 9, 2', ['2', '9', '10']],
    ['  3;3 ,, 1\t2 ', ['1', '2', '3']],
    ['', []],
    ['Birne Apfel apfel', ['apfel', 'Apfel', 'Birne']],
    ['−1, 0.5, -2', ['-2', '−1', '0.5']],
  ])('"%s" reads as %j', (text, elements) => {
    expect(parseSet(text)).toEqual(elements);
  });

  test('numbers compare by value, other pairs as German text', () => {
    expect(compareElements('9', '10')).toBeLessThan(0);
    expect(compareElements('b', 'ä')).toBeGreaterThan(0);
  });
});

describe('operations', () => {
  const A = parseSet('1, 2, 3, 4');
  const B = parseSet('3, 4, 5, 6');
  test.each([
    ['union', ['1', '2', '3', '4', '5', '6']],
    ['inter', ['3', '4']],
    ['amb', ['1', '2']],
    ['bma', ['5', '6']],
  ] as const)('%s of the overlapping preset', (op, result) => {
    expect(operationResult(op, A, B)).toEqual(result);
  });

  test('the parts keep the order of their set', () => {
    expect(vennParts(parseSet('9, 1, 5'), parseSet('5, 2'))).toEqual({
      aOnly: ['1', '9'],
      both: ['5'],
      bOnly: ['2'],
    });
  });
});

describe('vennReadout', () => {
  const ex = [parseSet('1, 4'), parseSet('1, 2, 3, 4, 5, 6')] as const;

  test('the start state: union of Bsp. 1.1.2 with the subset pill', () => {
    expect(vennReadout(...ex, 'union')).toBe(
      '<p class="big">A ∪ B = {1, 2, 3, 4, 5, 6}</p>' +
        '<p>Alles, was in A <b>oder</b> in B liegt. Mächtigkeit |A ∪ B| = 6</p>' +
        '<p>|A| = 2, |B| = 6</p>' +
        '<span class="pill ok">A ⊂ B (echte Teilmenge): jedes Element von A liegt auch in B</span>',
    );
  });

  test('disjoint sets: the empty intersection and the warn pill', () => {
    expect(vennReadout(parseSet('1, 4'), parseSet('7, 8'), 'inter')).toBe(
      '<p class="big">A ∩ B = ∅</p>' +
        '<p>Nur was in A <b>und</b> in B liegt. Mächtigkeit |A ∩ B| = 0</p>' +
        '<p>|A| = 2, |B| = 2</p>' +
        '<span class="pill warn">A ∩ B = ∅, also sind A und B disjunkt</span>',
    );
  });

  test.each([
    ['1, 2', '2 1', '<span class="pill ok">A = B: jedes Element von A liegt auch in B</span>'],
    ['', '', '<span class="pill warn">A ∩ B = ∅, also sind A und B disjunkt</span>'],
  ])('A = "%s", B = "%s" ends with its pill', (a, b, tail) => {
    expect(
      vennReadout(parseSet(a), parseSet(b), 'amb').endsWith(
        `|B| = ${parseSet(b).length}</p>${tail}`,
      ),
    ).toBe(true);
  });

  test('the product: a 2 × 6 table of pairs and |A × B| = 12', () => {
    const html = vennReadout(...ex, 'prod');
    const box = document.createElement('div');
    box.innerHTML = html;
    const rows = [...box.querySelectorAll('table.pairs tr')].map((tr) =>
      [...tr.children].map((c) => c.textContent),
    );
    expect(rows[0]).toEqual(['A \\ B', '1', '2', '3', '4', '5', '6']);
    expect(rows.slice(1).map((r) => r.slice(0, 3))).toEqual([
      ['1', '(1, 1)', '(1, 2)'],
      ['4', '(4, 1)', '(4, 2)'],
    ]);
    expect(rows.slice(1).map((r) => r.length)).toEqual([7, 7]);
    expect(box.querySelector('p')!.textContent).toBe(
      'Alle geordneten Paare (a, b) mit a aus A und b aus B.',
    );
    expect(html).toContain('<p>|A × B| = |A| · |B| = 2 · 6 = <b>12</b></p>');
  });

  test('element texts are escaped in the readout and in the diagram', () => {
    const A = parseSet('<b>x</b> &');
    expect(vennReadout(A, [], 'union')).toContain('{&amp;, &lt;b&gt;x&lt;/b&gt;}');
    expect(vennSvg(A, [], 'union')).toContain('>&lt;b&gt;x&lt;/b&gt;</text>');
  });
});

describe('diagram', () => {
  test.each([
    // count, centre, positions
    [1, 112, [[112, 125]]],
    [
      2,
      210,
      [
        [210, 112.5],
        [210, 137.5],
      ],
    ],
    [
      7,
      308,
      [
        [293, 75],
        [293, 100],
        [293, 125],
        [293, 150],
        [293, 175],
        [323, 112.5],
        [323, 137.5],
      ],
    ],
  ])('%d elements around x = %d', (count, centre, positions) => {
    expect(elementPositions(count, centre)).toEqual(positions);
  });

  test('at most 15 elements per part, then "…" under it', () => {
    const many = parseSet(Array.from({ length: 17 }, (_, i) => i + 1).join(' '));
    expect(elementPositions(17, 112)).toHaveLength(15);
    const svg = vennSvg(many, [], 'amb');
    expect(svg.match(/class="venn-el"/g)).toHaveLength(16);
    expect(svg).toContain(
      'x="112" y="215" text-anchor="middle" dominant-baseline="central">…</text>',
    );
  });

  test.each([
    ['union', ['vmNotB', 'vclipA', 'vmNotA']],
    ['inter', ['vclipA']],
    ['amb', ['vmNotB']],
    ['bma', ['vmNotA']],
    ['prod', []],
  ] as const)('%s highlights %j', (op, regions) => {
    const svg = vennSvg(['1'], ['2'], op);
    const highlighted = [
      ...svg.matchAll(/class="venn-hl" (?:mask|clip-path)="url\(#(\w+)\)"/g),
    ].map((m) => m[1]);
    expect(highlighted).toEqual(regions);
  });
});
