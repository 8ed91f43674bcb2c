import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Parabel from './Parabel.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Parabel));

test('start: the parabola x² − x − 2 with its roots and vertex; clean teardown', () => {
  open();
  expect(['.av', '.bv', '.cv'].map((s) => w.q(s).textContent)).toEqual(['1', '−1', '−2']);
  expect(w.lines('div.readout.out')[0]).toBe('f(x) = 1x² − 1x − 2');
  expect(w.texts).toContain('S(0,5; −2,25)');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('sliders: b = −2, c = 1 gives the double root; a = 0 is a line', () => {
  open();
  w.setInput('input.b', -2);
  w.setInput('input.c', 1);
  expect(w.q('.cv').textContent).toBe('1');
  expect(w.lines('div.readout.out')).toContain('D = 0: doppelte Nullstelle (Berührpunkt)');
  w.setInput('input.a', 0);
  expect(w.lines('div.readout.out')).toEqual(['a = 0: keine Parabel, sondern eine Gerade.']);
});

test('the points can be dragged only in the line mode, in half units', () => {
  open();
  w.drag([2, 1], [3, 3]);
  expect(w.lines('div.readout.out')[0]).toBe('f(x) = 1x² − 1x − 2');
  w.click('button[data-v="lin"]');
  expect(w.q('.quad').hidden).toBe(true);
  expect(w.lines('div.readout.out')[0]).toBe('m = Δy/Δx = 2 / 4 = 0,5');
  w.clearTexts();
  w.drag([2, 1], [3.1, 3.2]);
  expect(w.lines('div.readout.out')[0]).toBe('m = Δy/Δx = 4 / 5 = 0,8');
  expect(w.texts).toEqual(expect.arrayContaining(['Δx = 5', 'Δy = 4', 'b = 0,6']));
  w.drag([3, 3], [-2, 2]);
  expect(w.lines('div.readout.out')).toEqual([
    'Beide Punkte haben dasselbe x: senkrechte Gerade, keine Funktion.',
  ]);
});
