import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Partialbruch from './Partialbruch.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Partialbruch));
const fields = () =>
  ['input.num', 'input.k', 'input.roots'].map((s) => w.q<HTMLInputElement>(s).value);

test('start: the script example; a preset fills the three fields; teardown', () => {
  open();
  expect(w.lines()[2]).toBe('f(x) = −3,5 · 1/(x − 2) + 4,5 · 1/(x − 3)');
  w.click('button[data-v="division"]');
  expect(fields()).toEqual(['4, -5, 3, -1', '1', '1, -2']);
  expect(w.lines()[1]).toBe(
    'Zählergrad ≥ Nennergrad, erst Polynomdivision: Quotient 4x − 9, Rest 20x − 19',
  );
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('typing a double root warns; typed markup is not read and not shown', () => {
  open().enter('input.roots', '1, 1');
  expect(w.lines()).toEqual([
    'Mehrfache Nullstelle: Dann braucht man den Ansatz A₁/(x−xᵢ) + A₂/(x−xᵢ)² + … und einen Koeffizientenvergleich. Dieses Werkzeug behandelt nur einfache Nullstellen.',
  ]);
  w.enter('input.num', '<i>');
  expect(w.readout()).toBe(
    '<p><span class="pill warn">Zähler-Koeffizienten und Nenner-Nullstellen eingeben.</span></p>',
  );
});
