import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Reihen from './Reihen.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Reihen));

test('start: the harmonic series with 30 terms, axes k and sₙ', () => {
  open();
  expect(w.q('.nv').textContent).toBe('n = 30');
  expect(w.lines('.out')).toEqual([
    'Partialsumme s_30 = 3,994987',
    'Grenzwert: ∞ (divergent, wächst wie ln n)',
    'Blaue Balken: Glieder aₖ. Grüne Punkte: Partialsummen. Letztes Glied a = 0,033333',
    'Die Glieder gehen gegen 0, die Summe trotzdem gegen ∞.',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['k', 'sₙ']));
});

test('the geometric series after 10 terms, then the sequence with its own axis names', () => {
  open().enter('select', '2');
  w.setInput('input.n', 10);
  expect(w.lines('.out').slice(0, 2)).toEqual([
    'Partialsumme s_10 = 0,999023',
    'Grenzwert: 1 (geometrische Reihe) = 1, Abstand 0,000977',
  ]);
  w.clearTexts();
  w.enter('select', '5');
  expect(w.texts).toEqual(expect.arrayContaining(['n', 'aₙ']));
  expect(w.lines('.out')[0]).toBe('a_10 = 2,593742');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
