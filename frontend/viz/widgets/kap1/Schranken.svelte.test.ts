import { afterEach, expect, test } from 'vitest';
import { insideCanvas } from '$lib/viz/test-views';
import {
  CANVAS_H,
  CANVAS_W,
  mountWidget,
  type MountedWidget,
} from '$lib/viz/widgets/shared/mount-widget';
import Schranken from './Schranken.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Schranken));

test('start: s = 1,6 bounds {1 − 1/n} from above only; the tip while sup/inf are hidden', () => {
  open();
  expect(w.lines()).toEqual([
    'M = {1 − 1/n : n ∈ ℕ}',
    's ist obere Schranke ✓',
    's ist keine untere Schranke',
    'Tipp: Finde erst selbst die kleinste obere Schranke, dann blende sup/inf ein.',
  ]);
  expect(w.texts).toContain('s = 1,6');
});

test('s dragged to 0,95 is no upper bound: 0,952 ∈ M is greater', () => {
  open().dragLine(1.6, 0.95);
  expect(w.lines()[1]).toBe('s ist keine obere Schranke z. B. 0,952 ∈ M ist größer als s');
});

test('[0, 2] with sup and inf shown: both attained; (0, 2) with s = −0,5: witness 1', () => {
  open().click('button[data-v="closed"]');
  w.setInput('input[type=checkbox]', true);
  w.dragLine(1.6, 2);
  expect(w.lines()).toEqual([
    'M = [0, 2]',
    's ist obere Schranke ✓',
    's ist keine untere Schranke',
    'sup M = 2: liegt in M, also auch max M = 2',
    'inf M = 0: liegt in M, also auch min M = 0',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['sup', 'inf']));
  w.click('button[data-v="open"]');
  w.dragLine(2, -0.5);
  expect(w.lines().slice(1, 4)).toEqual([
    's ist keine obere Schranke z. B. 1 ∈ M ist größer als s',
    's ist untere Schranke ✓',
    'sup M = 2: liegt nicht in M, also hat M kein Maximum',
  ]);
});

test('s dragged to the left end: its label "s = −1,5" stays inside the canvas', () => {
  open().dragLine(1.6, -1.5);
  w.clearTexts();
  w.views[0].render();
  const label = w.drawn.find((t) => t.text === 's = −1,5');
  expect(label && insideCanvas(label, CANVAS_W, CANVAS_H)).toBe(true);
});
