import { afterEach, expect, test } from 'vitest';
import type { Plane2D } from '$lib/viz';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Kurven from './Kurven.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Kurven));
const out = () => w.lines('div.readout.out');

test('start: the circle of radius 2 with its tangent; the slider moves the point', () => {
  open();
  expect(out()[2]).toBe('Krümmung κ = (x′y″ − x″y′)/|v|³ = 0,5, Krümmungsradius 2');
  expect(w.texts).toContain('Tangente');
  w.setInput('input[type=range]', 0.5);
  expect(out().slice(0, 2)).toEqual([
    't = 3,142: Punkt (−2; 0), Geschwindigkeit |(x′, y′)| = 2',
    'Bogenlänge bis hier: 6,2832 \u00a0 gesamt: 12,5664',
  ]);
});

test('choosing a curve sets its view; the cycloid has no area; at the cusp of the cardioid no tangent', () => {
  open().enter('select', '4');
  const view = w.views[0] as Plane2D;
  expect([view.span, view.cx, view.cy]).toEqual([8, 3.14, 1]);
  expect(out().some((l) => l.startsWith('Fläche A'))).toBe(false);
  expect(out().at(-1)).toBe('Bogenlänge eines Bogens: 8');
  w.enter('select', '2');
  w.setInput('input[type=range]', 0.5);
  w.clearTexts();
  w.setInput('input[type=range]', 0.5);
  expect(w.texts).not.toContain('Tangente');
  expect(out()[2]).toMatch(/nicht definiert: Der Punkt steht still/);
});
