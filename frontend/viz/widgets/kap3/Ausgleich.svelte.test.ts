import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Ausgleich from './Ausgleich.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

/** A click on empty canvas at a world point. */
const clickAt = (t: number, y: number) => w.drag([t, y], [t, y]);

test('drag a point, add points up to twenty, remove them down to one, start again', () => {
  w = mountWidget(Ausgleich);
  expect(w.lines()[2]).toBe('f(t) = 0,417 + 0,893·t');
  w.drag([6, 6], [6, 5]);
  expect(w.lines()[2]).toBe('f(t) = 0,75 + 0,75·t');
  clickAt(0.6, 0.4);
  expect(w.lines()[0]).toBe('Normalengleichung AᵀA x = Aᵀb mit m = 7 Punkten:');
  // thirteen more along t at y = 0, then a fourteenth that would be the 21st point
  for (let k = 0; k < 14; k++) clickAt(-0.5 + k / 2, 0);
  expect(w.lines()[0]).toBe('Normalengleichung AᵀA x = Aᵀb mit m = 20 Punkten:');
  for (let k = 0; k < 19; k++) w.click('button.pop');
  expect(w.lines()).toEqual(['Mindestens zwei Punkte mit verschiedenen t-Werten nötig.']);
  w.click('button.pop');
  w.click('button.pop');
  expect(w.lines()).toEqual(['Mindestens zwei Punkte mit verschiedenen t-Werten nötig.']);
  w.click('button.reset');
  expect(w.lines()[2]).toBe('f(t) = 0,417 + 0,893·t');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('"eigene Gerade" shows the sliders and compares the own line', () => {
  w = mountWidget(Ausgleich);
  expect(w.q('.ownrow').hidden).toBe(true);
  w.setInput('input.own', true);
  expect(w.q('.ownrow').hidden).toBe(false);
  expect(w.lines().at(-1)).toBe(
    'Deine Gerade f(t) = 0,5 + 0,7t: Fehlerquadratsumme = 3,228 (2,751 schlechter)',
  );
  w.setInput('input.o2', 0.89);
  expect(w.lines().at(-1)).toMatch(/^Deine Gerade f\(t\) = 0,5 \+ 0,89t: /);
  w.setInput('input.own', false);
  expect(w.lines()).toHaveLength(4);
});
