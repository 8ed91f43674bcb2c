import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Hauptsatz from './Hauptsatz.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Hauptsatz));

test('start: sin at x = 2,5 on two charts; teardown releases both', () => {
  open();
  expect(w.views).toHaveLength(2);
  expect(w.lines()).toEqual([
    'x = 2,5: \u00a0 F(x) = ∫₀ˣ f(t) dt = 1,8011 \u00a0 (grün zählt positiv, rot negativ)',
    'Steigung von F bei x = 0,5985 = f(x): Das ist der Hauptsatz F′ = f.',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['f', 'x', 'F(x) = ∫ f']));
  expect(w.views[0].c.style.cursor).toBe('ew-resize');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('dragging on either chart moves x, and stops at 6 beyond the right edge', () => {
  open().enter('select.pre', 'x - 1');
  w.drag([2.5, 0], [1, 0], 1);
  expect(w.lines()[1]).toBe('Steigung von F bei x = 0 = f(x): Das ist der Hauptsatz F′ = f.');
  expect(w.lines()[0]).toContain('F(x) = ∫₀ˣ f(t) dt = −0,5 ');
  w.drag([1, 0], [40, 0], 0);
  expect(w.lines()[0]).toMatch(/^x = 6: .* = 12 /);
});

test('a typo keeps the last f and its area function', () => {
  open().enter('.fn input', 'cos(x');
  expect(w.q('.ferr').textContent).toBe('Schließende Klammer fehlt');
  expect(w.lines()[0]).toContain('1,8011');
  w.enter('.fn input', 'cos(x)');
  expect(w.lines()[0]).toContain('= 0,5985 ');
});
