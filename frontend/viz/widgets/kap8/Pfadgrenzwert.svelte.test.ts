import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Pfadgrenzwert from './Pfadgrenzwert.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Pfadgrenzwert));
const along = () => [...w.q('.out').querySelectorAll('td')].map((c) => c.textContent);

test('start: xy/(x² + y²) along y = x is 0,5 everywhere; m = 0 gives 0; teardown', () => {
  open();
  expect(w.lines()[0]).toBe('Weg: y = 1·x, Annäherung an (0, 0)');
  expect(along()).toEqual(['0,5', '0,5', '0,5', '0,5', '0,5', '0,5']);
  w.setInput('input[type=range]', 0);
  expect([w.q('.mv').textContent, along()[5]]).toEqual(['m = 0', '0']);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('xy²/(x² + y⁴): every line gives 0, the parabola x = y² gives 1/2', () => {
  open().enter('select', '2');
  expect(w.lines().at(-2)).toBe('Grenzwert entlang dieses Weges ≈ 0,001, f(0, 0) = 0');
  w.click('button[data-v="parab"]');
  expect(w.lines()[0]).toBe('Weg: x = 1·y², Annäherung an (0, 0)');
  expect(along()).toEqual(['0,5', '0,5', '0,5', '0,5', '0,5', '0,5']);
  expect(w.lines().at(-1)).toBe('jede Gerade liefert 0, die Parabel x = y² aber 1/2: nicht stetig');
});
