import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Summen from './Summen.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Summen));

test('start: Σ 2^k from 4 to 8 with five bars', () => {
  open();
  expect(w.lines()).toEqual([
    '8Σk=4 2^k = 16 + 32 + 64 + 128 + 256 = 496',
    '5 Glieder (n − m + 1 = 8 − 4 + 1)',
  ]);
  // per bar: the partial result, the index and the term
  expect(w.texts).toEqual([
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
  open().click('button[data-v="prod"]');
  w.enter('select', 'k');
  w.enter('input.m', '1');
  w.enter('input.n', '12');
  expect(w.lines()).toEqual([
    '12Πk=1 k = 1 · 2 · 3 · 4 · … · 10 · 11 · 12 = 479001600',
    '12 Glieder (n − m + 1 = 12 − 1 + 1)',
    'Das ist 12! (Fakultät) \u00a0 Zum Beispiel: 12 Personen auf 12 Stühle setzen geht auf 479001600 Arten.',
  ]);
});

test('n below m: the empty product is 1 on the canvas and in the readout', () => {
  open().click('button[data-v="prod"]');
  w.enter('input.m', '5');
  w.clearTexts();
  w.enter('input.n', '3');
  expect(w.texts).toEqual(['leeres Produkt = 1']);
  expect(w.lines()[0]).toBe('3Πk=5 2^k = 1');
});

test('1/k with m = 0 starts at k = 1; the product 2⁰·…·2¹² stays an exact decimal', () => {
  open();
  w.enter('select', 'inv');
  w.enter('input.m', '0');
  w.enter('input.n', '2');
  expect(w.lines()[0]).toBe('2Σk=1 1/k = 1 + 0,5 = 1,5');
  w.enter('select', 'pow2');
  w.click('button[data-v="prod"]');
  w.enter('input.n', '12');
  expect(w.lines()[0]).toBe(
    '12Πk=0 2^k = 1 · 2 · 4 · 8 · … · 1024 · 2048 · 4096 = 302231454903657293676544',
  );
  // too wide for its bar, the last partial result is written compactly on the canvas
  expect(w.texts).toContain('3·10²³');
});
