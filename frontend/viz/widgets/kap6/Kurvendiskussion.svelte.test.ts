import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Kurvendiskussion from './Kurvendiskussion.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Kurvendiskussion));

test('start: x³ − 3x with HP and TP marked, and the classification in the readout', () => {
  open();
  expect(w.lines('.out')).toEqual([
    'lokales Maximum bei x = −1, f = 2 \u00a0 f″ = −6 < 0',
    'lokales Minimum bei x = 1, f = −2 \u00a0 f″ = 6 > 0',
    'Wendepunkte (f″ wechselt das Vorzeichen) bei x = 0',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['HP', 'TP']));
});

test('x³ typed: a saddle point SP; the check boxes only change the picture', () => {
  open().enter('.fn input', 'x^3');
  expect(w.texts).toContain('SP');
  const text = w.readout('.out');
  expect(text).toContain('Sattelpunkt (kein Extremum)');
  w.setInput('input.d2', true);
  w.setInput('input.d1', false);
  expect(w.readout('.out')).toBe(text);
  w.enter('.fn input', 'x^3 +');
  expect([w.q('.ferr').textContent, w.readout('.out')]).toEqual(['Formel endet unerwartet', text]);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
