import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Folgen from './Folgen.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Folgen));

test('start: 1/n with ε = 0,2 and N = 40, n₀ = 6; the axes are named', () => {
  open();
  expect([w.q('.epsv').textContent, w.q('.nv').textContent]).toEqual(['ε = 0,2', 'N = 40']);
  expect(w.lines('.out')).toEqual([
    'Grenzwert a = 0 (Nullfolge)',
    'Für ε = 0,2 liegen ab n₀ = 6 alle Glieder in (a − ε, a + ε).',
    'a₁₀₀ = 0,01, \u00a0 |a₁₀₀ − a| = 0,01',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['n', 'aₙ']));
});

test('ε down to 0,05 moves n₀ to 21; (−1)ⁿ has no limit', () => {
  open().setInput('input.eps', 0.05);
  expect(w.q('.epsv').textContent).toBe('ε = 0,05');
  expect(w.lines('.out')[1]).toBe('Für ε = 0,05 liegen ab n₀ = 21 alle Glieder in (a − ε, a + ε).');
  w.enter('select', '5');
  expect(w.lines('.out')[0]).toBe('kein Grenzwert divergent, Häufungswerte −1 und 1');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
