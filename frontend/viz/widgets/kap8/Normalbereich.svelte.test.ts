import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Normalbereich from './Normalbereich.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Normalbereich));
const out = () => w.lines('div.readout.out');
const value = (s: string) => w.q<HTMLInputElement>(s).value;

test('start: ≈ 9,6366 with "exakt: 2/π + 9 ≈ 9,6366"; typing in a formula drops the exact line', () => {
  open();
  expect(out()).toEqual([
    'Normalbereich: 2 ≤ x ≤ 5, \u00a0 g₁(x) ≤ y ≤ g₂(x)',
    'inneres Integral bei x = 3,2: ∫ f(x, y) dy von 0,68 bis 4,412 = 3,7322',
    '∬ f dA = ∫ (∫ f dy) dx ≈ 9,6366',
    'exakt: 2/π + 9 ≈ 9,6366',
  ]);
  w.enter('input.f', '2');
  expect(out().slice(2)).toEqual(['∬ f dA = ∫ (∫ f dy) dx ≈ 19,2732']);
});

test('an example writes its formulas, a and b; the strip slider moves the inner integral', () => {
  open().enter('select.pre', '3');
  expect([
    value('input.g1'),
    value('input.g2'),
    value('input.f'),
    value('input.a'),
    value('input.b'),
  ]).toEqual(['-sqrt(1 - x^2)', 'sqrt(1 - x^2)', '1', '-1', '1']);
  w.setInput('input[type=range]', 0.5);
  expect(out().slice(1)).toEqual([
    'inneres Integral bei x = 0: ∫ f(x, y) dy von −1 bis 1 = 2',
    '∬ f dA = ∫ (∫ f dy) dx ≈ 3,1411',
    'exakt: π ≈ 3,1416',
  ]);
});

test('a formula that does not parse keeps the last one and says why; y is no variable of g₁', () => {
  open().enter('input.g1', '2x^2 - ');
  expect(w.q('.ferr').textContent).toBe('Formel endet unerwartet');
  expect(out()[2]).toBe('∬ f dA = ∫ (∫ f dy) dx ≈ 9,6366');
  w.enter('input.g1', 'y');
  expect(w.q('.ferr').textContent).toBe('Unbekannter Name „y“');
  w.enter('input.g1', '2x^2 - 14x + 25');
  expect(w.q('.ferr').textContent).toBe('');
});

test('b ≤ a: the warning stands in for every result, and a larger b brings them back', () => {
  open().enter('input.b', '2');
  expect(out()).toEqual(['Bitte a < b wählen.']);
  w.enter('input.b', '5');
  expect(out()[2]).toBe('∬ f dA = ∫ (∫ f dy) dx ≈ 9,6366');
});
