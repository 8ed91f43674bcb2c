import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Fehler from './Fehler.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Fehler));
const fields = () =>
  [...w.root.querySelectorAll<HTMLInputElement>('.fp input')].map((f) => f.value);

test('at mount both halves are computed; an outlier widens σ; teardown', () => {
  open();
  expect(w.lines('.out1').at(-1)).toBe('Ergebnis: x = 12,2625 ± 0,0653');
  expect(w.lines('.out2').at(-1)).toBe('z = 10 ± 0,325 \u00a0 (relativ 3,25 %)');
  w.enter('textarea', '12.3 12.1 12.4 12.2 12.6 12.0 12.3 12.2 13.5');
  expect(w.lines('.out1')[1]).toBe('Standardabweichung σ = 0,44721 (blauer Streifen x̄ ± σ)');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('one value: only the warning, and nothing drawn', () => {
  open().clearTexts();
  w.enter('textarea', '12,3');
  expect(w.readout('.out1')).toBe(
    '<span class="pill warn">Mindestens zwei Messwerte eingeben.</span>',
  );
  expect(w.texts).toEqual([]);
});

test('a formula of the list fills its values and names; typed values recompute', () => {
  open().enter('select.form', '2');
  expect(fields()).toEqual(['1', '0.005', '2.006', '0.01']);
  expect([...w.root.querySelectorAll('.vname')].map((s) => s.textContent)).toEqual(['l', 't']);
  expect(w.lines('.out2').at(-1)).toMatch(/\(relativ 1,5 %\)$/);
  w.enter('.fp input', '2,5');
  expect(w.lines('.out2')[0]).toBe('z̄ = 4·pi^2·l/t^2 = 24,52663');
});
