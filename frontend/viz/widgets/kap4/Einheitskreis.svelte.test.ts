import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Einheitskreis from './Einheitskreis.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Einheitskreis));
const slider = () => w.q<HTMLInputElement>('input[type=range]');

test('start: the angle 0,524 at 30°, both views drawn; clean teardown', () => {
  open();
  expect(w.lines()[0]).toBe('x = 0,524 (Bogenmaß) = 30°');
  expect(w.texts).toEqual(expect.arrayContaining(['tan', 'cos', 'sin', 'π/2', '3π/2', '2π', '−1']));
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('jump buttons name the angle exactly; at 90° the tangent is gone', () => {
  open();
  w.click('button[data-deg="30"]');
  expect(w.lines()[0]).toBe('x = π/6 (Bogenmaß) = 30°');
  expect(slider().value).toBe('0.524');
  w.clearTexts();
  w.click('button[data-deg="90"]');
  expect(w.lines()[1]).toMatch(/tan x = ±∞ \(Polstelle\)$/);
  expect(w.texts).not.toContain('tan');
});

test('dragging the point below the x axis gives an angle past π; the slider follows', () => {
  open();
  w.drag([Math.cos(0.5236), Math.sin(0.5236)], [-0.5, -0.5]);
  expect(w.lines()[0]).toBe('x = 5π/4 (Bogenmaß) = 225°');
  expect(slider().value).toBe('3.927');
  w.setInput('input[type=range]', 6.2832); // the slider's end is held to 2π
  expect(w.lines()[0]).toBe('x = 2π (Bogenmaß) = 360°');
});
