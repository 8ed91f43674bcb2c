import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Loesbarkeit from './Loesbarkeit.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

test('"genau eine" in both pictures; changing b₂ of "keine" makes the lines coincide', () => {
  w = mountWidget(Loesbarkeit);
  expect(w.lines()[2]).toBe('genau eine Lösung');
  expect(w.texts).toEqual(expect.arrayContaining(['(0; 1)', 'x₁', 'x₂']));
  w.clearTexts();
  w.click('.seg.view button[data-v="col"]');
  expect(w.lines().at(-1)).toBe('b ist eindeutig aus a₁ und a₂ zusammensetzbar.');
  expect(w.texts).toEqual(expect.arrayContaining(['a₁', 'a₂', 'b', '0·a₁', '1·a₂']));
  w.click('.seg.pre button[data-v="none"]');
  expect(
    [...w.root.querySelectorAll<HTMLInputElement>('.lgs-in input')].map((i) => i.value),
  ).toEqual(['1', '2', '1', '2', '4', '4']);
  expect(w.lines()[1]).toBe('Rang(A) = 1, \u00a0 Rang(A|b) = 2, \u00a0 n = 2 Unbekannte');
  w.enter('input[aria-label="b2"]', '2');
  expect(w.lines()[1]).toBe('Rang(A) = 1, \u00a0 Rang(A|b) = 1, \u00a0 n = 2 Unbekannte');
  expect(w.lines()[2]).toBe('unendlich viele Lösungen');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
