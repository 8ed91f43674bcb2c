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
  expect(w.q<HTMLInputElement>('input.m').value).toBe('1');
  w.enter('select', 'pow2');
  w.click('button[data-v="prod"]');
  w.enter('input.m', '0');
  w.enter('input.n', '12');
  expect(w.lines()[0]).toBe(
    '12Πk=0 2^k = 1 · 2 · 4 · 8 · … · 1024 · 2048 · 4096 = 302231454903657293676544',
  );
  // too wide for its bar, the last partial result is written compactly on the canvas, with
  // three significant digits (never one: 2,68·10⁸ is not 3·10⁸)
  expect(w.texts).toContain('3,02·10²³');
  expect(w.texts).not.toContain('3·10⁸');
});

test.each([
  // field, typed, what the field then shows, the operator's limits
  ['input.n', '40', '12', '12Σk=4'],
  ['input.n', '7,6', '8', '8Σk=4'],
  ['input.m', '-3', '0', '8Σk=0'],
  ['input.m', '2', '2', '8Σk=2'],
])('%s: typing %s shows the limit in use, %s', (field, typed, shown, op) => {
  open().enter(field, typed);
  expect(w.q<HTMLInputElement>(field).value).toBe(shown);
  expect(w.lines()[0].startsWith(op + ' ')).toBe(true);
});

test('switching to 1/k with m = 0 writes the lower limit 1 into the field', () => {
  open().enter('input.m', '0');
  w.enter('select', 'inv');
  expect(w.q<HTMLInputElement>('input.m').value).toBe('1');
  expect(w.lines()[0].startsWith('8Σk=1 1/k')).toBe(true);
});

test('an emptied field keeps the limit in use, and shows it again once left', () => {
  open().enter('input.n', '');
  const n = w.q<HTMLInputElement>('input.n');
  expect([n.value, w.lines()[0].startsWith('8Σk=4 ')]).toEqual(['', true]);
  n.dispatchEvent(new Event('change', { bubbles: true }));
  expect(n.value).toBe('8');
});
