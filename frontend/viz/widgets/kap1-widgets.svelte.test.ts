// The chapter 1 widgets mounted as on their page: start state, controls, drags and teardown.
import type { Component } from 'svelte';
import { afterEach, describe, expect, test } from 'vitest';
import Abstand from './Abstand.svelte';
import Intervalle from './Intervalle.svelte';
import Rundung from './Rundung.svelte';
import Schranken from './Schranken.svelte';
import Summen from './Summen.svelte';
import Venn from './Venn.svelte';
import { mountWidget, type MountedWidget } from './mount-widget.test-helper';

let w: MountedWidget | null = null;
afterEach(() => void w?.unmount());

function open(widget: Component): MountedWidget {
  w = mountWidget(widget);
  return w;
}

/** The texts of the readout's paragraphs and loose pills. */
const lines = (selector = 'div.readout') =>
  [...w!.q(selector).children].map((el) => el.textContent);

/** Types into a field or picks an option, with the event a student's edit fires. */
function enter(selector: string, value: string) {
  const field = w!.q<HTMLInputElement | HTMLSelectElement>(selector);
  field.value = value;
  field.dispatchEvent(new Event('input', { bubbles: true }));
}

test.each([
  ['Venn', Venn],
  ['Intervalle', Intervalle],
  ['Rundung', Rundung],
  ['Abstand', Abstand],
  ['Schranken', Schranken],
  ['Summen', Summen],
])('%s leaves no view in the theme registry and no timer behind', (_, widget) => {
  const mounted = mountWidget(widget);
  expect(mounted.views.length).toBe(widget === Venn ? 0 : 1);
  expect(mounted.unmount()).toEqual({ views: 0, timers: 0 });
});

describe('Venn', () => {
  test('start: the union of Bsp. 1.1.2, drawn and read out at once', () => {
    open(Venn);
    expect(lines()).toEqual([
      'A ∪ B = {1, 2, 3, 4, 5, 6}',
      'Alles, was in A oder in B liegt. Mächtigkeit |A ∪ B| = 6',
      '|A| = 2, |B| = 6',
      'A ⊂ B (echte Teilmenge): jedes Element von A liegt auch in B',
    ]);
    const svg = w!.q('svg.venn');
    expect(svg.querySelectorAll('.venn-hl')).toHaveLength(3);
    expect([...svg.querySelectorAll('.venn-el')].map((t) => t.textContent)).toEqual([
      '1',
      '4',
      '2',
      '3',
      '5',
      '6',
    ]);
  });

  test('the preset "disjunkt" with A ∩ B: empty intersection and the disjointness pill', () => {
    open(Venn).click('button[data-v="dis"]');
    w!.click('button[data-v="inter"]');
    expect([
      w!.q<HTMLInputElement>('#venn-a').value,
      w!.q<HTMLInputElement>('#venn-b').value,
    ]).toEqual(['1, 4', '7, 8']);
    expect(lines()).toEqual([
      'A ∩ B = ∅',
      'Nur was in A und in B liegt. Mächtigkeit |A ∩ B| = 0',
      '|A| = 2, |B| = 2',
      'A ∩ B = ∅, also sind A und B disjunkt',
    ]);
    expect(w!.q('div.readout .pill').className).toBe('pill warn');
  });

  test('typed sets re-render: equal sets, and the product table', () => {
    open(Venn);
    enter('#venn-a', '1, 2');
    enter('#venn-b', '2 1');
    expect(lines().at(-1)).toBe('A = B: jedes Element von A liegt auch in B');
    w!.click('button[data-v="ex"]');
    w!.click('button[data-v="prod"]');
    expect(w!.root.querySelectorAll('table.pairs tbody tr')).toHaveLength(2);
    expect(lines()[2]).toBe('|A × B| = |A| · |B| = 2 · 6 = 12');
    expect(w!.q('svg.venn').querySelector('.venn-hl')).toBeNull();
  });
});

describe('Intervalle', () => {
  test('start: [−2, 3) with x = 1 inside', () => {
    open(Intervalle);
    expect(lines()).toEqual(['[−2, 3) = { x ∈ ℝ : −2 ≤ x < 3 }', 'x = 1 ∈ [−2, 3) liegt drin']);
    expect(w!.texts).toContain('x');
  });

  test('x dragged onto the right end lies outside with ")" and inside with "]"', () => {
    open(Intervalle).dragLine(1, 3);
    expect(lines()[1]).toBe('x = 3 ∉ [−2, 3) liegt nicht drin');
    w!.click('.seg.right button[data-v="c"]');
    expect(lines()[1]).toBe('x = 3 ∈ [−2, 3] liegt drin');
  });

  test('a = b = 1: [1, 1] holds 1, (1, 1] is empty and warns', () => {
    open(Intervalle);
    enter('#iv-a', '1');
    enter('#iv-b', '1');
    w!.click('.seg.right button[data-v="c"]');
    expect(lines()).toEqual(['[1, 1] = { x ∈ ℝ : 1 ≤ x ≤ 1 }', 'x = 1 ∈ [1, 1] liegt drin']);
    w!.click('.seg.left button[data-v="o"]');
    expect(lines()).toEqual([
      '(1, 1] = { x ∈ ℝ : 1 < x ≤ 1 }',
      'leeres Intervall: kein x erfüllt beide Bedingungen',
      'x = 1 ∉ (1, 1] liegt nicht drin',
    ]);
  });

  test('both ends infinite: all of ℝ, every test point inside', () => {
    open(Intervalle);
    enter('#iv-a', '-2.5');
    w!.setInput('#iv-ainf', true);
    w!.setInput('#iv-binf', true);
    expect(lines()[0]).toBe('(−∞; ∞) = { x ∈ ℝ : x beliebig }');
    w!.dragLine(1, -6);
    expect(lines()[1]).toBe('x = −6 ∈ (−∞; ∞) liegt drin');
  });
});

describe('Rundung', () => {
  test('start at x = −2,3: floor −3, ceiling −2, sign −1', () => {
    open(Rundung);
    expect(w!.q('.xv').textContent).toBe('x = −2,3');
    expect(lines('div.readout.out')).toEqual([
      '⌊−2,3⌋ = −3 \u00a0 (größte ganze Zahl ≤ x)',
      '⌈−2,3⌉ = −2 \u00a0 (kleinste ganze Zahl ≥ x)',
      'sgn(−2,3) = −1 \u00a0·\u00a0 |−2,3| = sgn(x)·x = −1·(−2,3) = 2,3',
    ]);
    expect(w!.texts).toEqual(expect.arrayContaining(['|x| = 2,3', '⌊x⌋', '⌈x⌉', 'x']));
  });

  test('a drag on the line moves the slider; no "−0" for ⌈−0,3⌉; x = 0 has sign and factor 0', () => {
    open(Rundung).dragLine(-2.3, 2);
    expect([w!.q<HTMLInputElement>('input[type=range]').value, w!.q('.xv').textContent]).toEqual([
      '2',
      'x = 2',
    ]);
    expect(lines('div.readout.out')[0]).toBe('⌊2⌋ = 2 \u00a0 (größte ganze Zahl ≤ x)');
    w!.setInput('input[type=range]', -0.3);
    expect(lines('div.readout.out')[1]).toBe('⌈−0,3⌉ = 0 \u00a0 (kleinste ganze Zahl ≥ x)');
    w!.setInput('input[type=range]', 0);
    expect(lines('div.readout.out')[2]).toBe('sgn(0) = 0 \u00a0·\u00a0 |0| = sgn(x)·x = 0·0 = 0');
  });
});

describe('Abstand', () => {
  test('start x = 3, y = −1,5: distance 4,5 and a strict triangle inequality', () => {
    open(Abstand);
    expect(lines()).toEqual([
      'd(x, y) = |x − y| = |3 − (−1,5)| = 4,5 = |y − x|',
      '|x + y| = |3 + (−1,5)| = 1,5 ≤ 3 + 1,5 = 4,5 = |x| + |y|',
      'echt kleiner: x und y heben sich teilweise auf',
    ]);
    expect(w!.texts).toEqual(
      expect.arrayContaining(['d(x,y) = 4,5', 'x', 'y', '|x| + |y|', '|x + y|']),
    );
  });

  test('a drag takes the nearer point: y to 2 gives equality, then x onto y gives distance 0', () => {
    open(Abstand).dragLine(-1, 2);
    expect(lines().slice(1)).toEqual([
      '|x + y| = |3 + 2| = 5 ≤ 3 + 2 = 5 = |x| + |y|',
      'Gleichheit: x und y haben dasselbe Vorzeichen (oder eins ist 0)',
    ]);
    w!.dragLine(3, 2);
    expect(lines()[0]).toBe('d(x, y) = |x − y| = |2 − 2| = 0 = |y − x|');
  });
});

describe('Schranken', () => {
  test('start: s = 1,6 bounds {1 − 1/n} from above only; the tip while sup/inf are hidden', () => {
    open(Schranken);
    expect(lines()).toEqual([
      'M = {1 − 1/n : n ∈ ℕ}',
      's ist obere Schranke ✓',
      's ist keine untere Schranke',
      'Tipp: Finde erst selbst die kleinste obere Schranke, dann blende sup/inf ein.',
    ]);
    expect(w!.texts).toContain('s = 1,6');
  });

  test('s dragged to 0,95 is no upper bound: 0,952 ∈ M is greater', () => {
    open(Schranken).dragLine(1.6, 0.95);
    expect(lines()[1]).toBe('s ist keine obere Schranke z. B. 0,952 ∈ M ist größer als s');
  });

  test('[0, 2] with sup and inf shown: both attained; (0, 2) with s = −0,5: witness 1', () => {
    open(Schranken).click('button[data-v="closed"]');
    w!.setInput('input[type=checkbox]', true);
    w!.dragLine(1.6, 2);
    expect(lines()).toEqual([
      'M = [0, 2]',
      's ist obere Schranke ✓',
      's ist keine untere Schranke',
      'sup M = 2: liegt in M, also auch max M = 2',
      'inf M = 0: liegt in M, also auch min M = 0',
    ]);
    expect(w!.texts).toEqual(expect.arrayContaining(['sup', 'inf']));
    w!.click('button[data-v="open"]');
    w!.dragLine(2, -0.5);
    expect(lines().slice(1, 4)).toEqual([
      's ist keine obere Schranke z. B. 1 ∈ M ist größer als s',
      's ist untere Schranke ✓',
      'sup M = 2: liegt nicht in M, also hat M kein Maximum',
    ]);
  });
});

describe('Summen', () => {
  test('start: Σ 2^k from 4 to 8 with five bars', () => {
    open(Summen);
    expect(lines()).toEqual([
      '8Σk=4 2^k = 16 + 32 + 64 + 128 + 256 = 496',
      '5 Glieder (n − m + 1 = 8 − 4 + 1)',
    ]);
    // per bar: the partial result, the index and the term
    expect(w!.texts).toEqual([
      '16',
      'k=4',
      '16',
      '48',
      'k=5',
      '32',
      '112',
      'k=6',
      '64',
      '240',
      'k=7',
      '128',
      '496',
      'k=8',
      '256',
    ]);
  });

  test('the product of k from 1 to 12 is 12!', () => {
    open(Summen).click('button[data-v="prod"]');
    enter('select', 'k');
    enter('input.m', '1');
    enter('input.n', '12');
    expect(lines()).toEqual([
      '12Πk=1 k = 1 · 2 · 3 · 4 · … · 10 · 11 · 12 = 479001600',
      '12 Glieder (n − m + 1 = 12 − 1 + 1)',
      'Das ist 12! (Fakultät) \u00a0 Zum Beispiel: 12 Personen auf 12 Stühle setzen geht auf 479001600 Arten.',
    ]);
  });

  test('n below m: the empty product is 1 on the canvas and in the readout', () => {
    open(Summen).click('button[data-v="prod"]');
    enter('input.m', '5');
    w!.clearTexts();
    enter('input.n', '3');
    expect(w!.texts).toEqual(['leeres Produkt = 1']);
    expect(lines()[0]).toBe('3Πk=5 2^k = 1');
  });

  test('1/k with m = 0 starts at k = 1; the product 2⁰·…·2¹² stays an exact decimal', () => {
    open(Summen);
    enter('select', 'inv');
    enter('input.m', '0');
    enter('input.n', '2');
    expect(lines()[0]).toBe('2Σk=1 1/k = 1 + 0,5 = 1,5');
    enter('select', 'pow2');
    w!.click('button[data-v="prod"]');
    enter('input.n', '12');
    expect(lines()[0]).toBe(
      '12Πk=0 2^k = 1 · 2 · 4 · 8 · … · 1024 · 2048 · 4096 = 302231454903657293676544',
    );
    // too wide for its bar, the last partial result is written compactly on the canvas
    expect(w!.texts).toContain('3·10²³');
  });
});
