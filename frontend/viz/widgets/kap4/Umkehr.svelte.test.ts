import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Umkehr from './Umkehr.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Umkehr));

test('start: x³ with the point at 0,8 and its mirror image; clean teardown', () => {
  open();
  expect(w.q('select').querySelectorAll('option')).toHaveLength(8);
  expect(w.lines()).toEqual([
    'streng monoton wachsend ungerade: f(−x) = −f(x)',
    'umkehrbar: f⁻¹(y) = ∛y (roter Graph)',
    'Spiegeln an y = x vertauscht die Koordinaten: (0,8; 0,51) → (0,51; 0,8)',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['y = x', '(0,8; 0,51)', '(0,51; 0,8)']));
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('dragging moves the point along the graph; another function moves it to its middle', () => {
  open();
  w.drag([0.8, 0.512], [1.5, -3]); // only the pointer's x counts
  expect(w.lines()[2]).toBe(
    'Spiegeln an y = x vertauscht die Koordinaten: (1,5; 3,38) → (3,38; 1,5)',
  );
  w.enter('select', '3');
  expect(w.lines()[0]).toBe('nicht streng monoton gerade: f(−x) = f(x)');
  expect(w.lines()[2]).toBe(
    'Spiegeln an y = x vertauscht die Koordinaten: (0,3; 0,09) → (0,09; 0,3)',
  );
  w.enter('select', '7');
  w.drag([3.375, 1 / 3.375], [-4, 0]); // past the domain's left end: held at 0,15
  expect(w.lines()[2]).toBe(
    'Spiegeln an y = x vertauscht die Koordinaten: (0,15; 6,67) → (6,67; 0,15)',
  );
});
