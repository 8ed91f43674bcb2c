import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Iteration from './Iteration.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const tableRows = () => w.root.querySelectorAll('table.it tr').length - 1;

test('steps, start vector, presets and typed entries all reach the table', () => {
  w = mountWidget(Iteration);
  expect(w.lines()[0]).toBe('exakte Lösung x* = (1; 2)');
  expect(tableRows()).toBe(6);
  expect(w.texts).toContain('x⁽⁰⁾');
  w.setInput('input.k', 12);
  expect([w.q('.kv').textContent, tableRows()]).toEqual(['k = 12', 9]);
  w.drag([-3, -2.5], [2, -1]);
  expect(w.q('table.it tr:nth-child(2) td:nth-child(2)').textContent).toBe('(2; −1)');
  w.click('.seg button[data-v="div"]');
  expect(w.lines()[3]).toBe(
    'Die Iterierten wachsen über 10⁴ hinaus und werden dort abgeschnitten: Das Verfahren divergiert.',
  );
  // the same equations typed the other way round are diagonally dominant
  w.enter('input[aria-label="a11"]', '2');
  w.enter('input[aria-label="a12"]', '1');
  w.enter('input[aria-label="b1"]', '3');
  w.enter('input[aria-label="a21"]', '1');
  w.enter('input[aria-label="a22"]', '3');
  w.enter('input[aria-label="b2"]', '4');
  expect(w.lines()[1]).toMatch(/ ja$/);
  w.enter('input[aria-label="a22"]', '0');
  expect(w.lines()).toEqual([
    'Ein Diagonalelement ist 0: D ist nicht invertierbar, beide Verfahren sind so nicht anwendbar.',
  ]);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
