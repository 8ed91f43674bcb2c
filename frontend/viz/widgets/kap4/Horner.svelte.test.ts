import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Horner from './Horner.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Horner));
const out = () => w.lines('div.readout.out');
const highlighted = () => [...w.root.querySelectorAll('.htable td.hl')].map((td) => td.textContent);

test('start: everything shown for 1, −1, 1, −1 at x₀ = 1; clean teardown', () => {
  open();
  expect(out()).toEqual([
    'p(1) = b₃ = 0',
    'p(x) = (x − 1) · (x² + 1) ',
    'Rest 0: x₀ = 1 ist eine Nullstelle, der Linearfaktor (x − 1) lässt sich abspalten',
  ]);
  expect(highlighted()).toEqual(['1', '0']);
  expect(w.texts).toContain('p(1) = 0');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('a preset starts at step 0; "Weiter ▶" walks the scheme; "⏮ von vorn" starts again', () => {
  open();
  w.click('button[data-v="drei"]');
  expect([
    w.q<HTMLInputElement>('input.coef').value,
    w.q<HTMLInputElement>('input.x0').value,
  ]).toEqual(['2, -3, -11, 6', '3']);
  expect(out()[0]).toBe('Start: Der höchste Koeffizient wird übernommen, b = 2');
  for (let k = 0; k < 3; k++) w.click('button.next');
  expect(out()[2]).toBe(
    'Rest 0: x₀ = 3 ist eine Nullstelle, der Linearfaktor (x − 3) lässt sich abspalten',
  );
  w.click('button.next');
  expect(highlighted()).toEqual(['−6', '0']);
  w.click('button.restart');
  expect(highlighted()).toEqual(['2']);
});

test('typing shows everything again; too few coefficients empty the table', () => {
  open();
  w.click('button[data-v="rest"]');
  w.enter('input.x0', '1');
  expect(out()[0]).toBe('p(1) = b₃ = 4');
  w.enter('input.coef', '7');
  expect(out()).toEqual(['Bitte mindestens zwei Koeffizienten eingeben, z. B. 1, −1, 1, −1.']);
  expect(w.q('.htable').innerHTML).toBe('');
});
