import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Extrema2D from './Extrema2D.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Extrema2D));
const kinds = () => [...w.q('.out').querySelectorAll('td.hl')].map((c) => c.textContent).sort();

test('start: the minimum of x² + y², marked in the picture; teardown', () => {
  open();
  expect(kinds()).toEqual(['Minimum']);
  expect(w.texts).toContain('Min');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('x⁴ + y⁴ − 4xy: two minima and a saddle; the last preset moves the view to its maximum', () => {
  open().enter('select.pre', '3');
  expect(kinds()).toEqual(['Minimum', 'Minimum', 'Sattel']);
  w.enter('select.pre', '5');
  expect(w.q<HTMLInputElement>('.fn input').value).toBe('1/((x-2)^2 + (y-1)^2 + 1)');
  expect(w.q('.out td').textContent).toBe('(2; 1)');
  expect(kinds()).toEqual(['Maximum']);
});

test('no stationary point in view says so', () => {
  open().enter('.fn input', 'x + y');
  expect(w.readout()).toBe('<p class="c-muted">Kein stationärer Punkt im Bild gefunden.</p>');
});
