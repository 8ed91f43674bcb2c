import { afterEach, expect, test } from 'vitest';
import type { Plane2D } from '$lib/viz';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Newton from './Newton.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Newton));
const rows = () => w.q('.ntab').querySelectorAll('tr').length - 1;

test('start: x² − 2 from 3 with four steps; five steps find the zero', () => {
  open();
  expect(w.q('.kv').textContent).toBe('4 Schritte');
  expect(w.lines('.out')).toEqual([
    'Noch nicht konvergiert: g(x_4) = 0,000001 mehr Schritte oder anderer Startwert?',
  ]);
  expect([rows(), w.texts.includes('x₀')]).toEqual([5, true]);
  w.setInput('input.k', 5);
  expect(w.lines('.out')[0]).toMatch(/^Nullstelle gefunden: x ≈ 1,4142135624 \u00a0 g\(x\) = /);
});

test('the start value dragged to 0: the tangent is flat, and the iteration stops', () => {
  open().drag([3, 0], [0, 1]);
  expect(w.lines('.out')).toEqual([
    'Abbruch: Die Ableitung ist (fast) 0, die Tangente schneidet die x-Achse nicht.',
  ]);
  expect(rows()).toBe(1);
});

test('a preset sets formula, start value and view; a typo keeps the last good function', () => {
  open().enter('select.pre', '3');
  const plane = w.views[0] as Plane2D;
  expect([plane.span, plane.cx, plane.cy]).toEqual([6, 0.3, 1]);
  expect(w.q<HTMLInputElement>('input.fx').value).toBe('x^3 - 2x + 2');
  expect(w.lines('.out')[0]).toMatch(/^Noch nicht konvergiert: g\(x_4\) = 2 /);
  w.enter('input.fx', 'x^3 - 2x + 2y');
  expect(w.q('.ferr').textContent).toBe('Unbekannter Name „y“');
  expect(w.lines('.out')[0]).toMatch(/^Noch nicht konvergiert: g\(x_4\) = 2 /);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
