import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Venn from './Venn.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Venn));

test('start: the union of Bsp. 1.1.2, drawn and read out at once', () => {
  open();
  expect(w.lines()).toEqual([
    'A ∪ B = {1, 2, 3, 4, 5, 6}',
    'Alles, was in A oder in B liegt. Mächtigkeit |A ∪ B| = 6',
    '|A| = 2, |B| = 6',
    'A ⊂ B (echte Teilmenge): jedes Element von A liegt auch in B',
  ]);
  const svg = w.q('svg.venn');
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
  open().click('button[data-v="dis"]');
  w.click('button[data-v="inter"]');
  expect([w.q<HTMLInputElement>('input.a').value, w.q<HTMLInputElement>('input.b').value]).toEqual([
    '1, 4',
    '7, 8',
  ]);
  expect(w.lines()).toEqual([
    'A ∩ B = ∅',
    'Nur was in A und in B liegt. Mächtigkeit |A ∩ B| = 0',
    '|A| = 2, |B| = 2',
    'A ∩ B = ∅, also sind A und B disjunkt',
  ]);
  expect(w.q('div.readout .pill').className).toBe('pill warn');
});

test('typed sets re-render: equal sets, and the product table', () => {
  open();
  w.enter('input.a', '1, 2');
  w.enter('input.b', '2 1');
  expect(w.lines().at(-1)).toBe('A = B: jedes Element von A liegt auch in B');
  w.click('button[data-v="ex"]');
  w.click('button[data-v="prod"]');
  expect(w.root.querySelectorAll('table.pairs tbody tr')).toHaveLength(2);
  expect(w.lines()[2]).toBe('|A × B| = |A| · |B| = 2 · 6 = 12');
  expect(w.q('svg.venn').querySelector('.venn-hl')).toBeNull();
});
