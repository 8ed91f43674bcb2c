import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Rotation from './Rotation.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

test('start on the cylinder; another solid changes the numbers, turning does not', () => {
  w = mountWidget(Rotation);
  expect(w.lines('div.readout.out')).toEqual([
    'Volumen V = π∫ f(x)² dx = 6,2832',
    'Mantelfläche M = 2π∫ f·√(1 + f′²) dx ≈ 12,565',
    'Formel zum Vergleich: πr²h = 2π ≈ 6,283',
  ]);
  w.enter('select', '1');
  expect(w.lines('div.readout.out')[0]).toBe('Volumen V = π∫ f(x)² dx = 2,0944');
  const cone = w.readout('div.readout.out');
  w.turn(100, -30);
  expect(w.readout('div.readout.out')).toBe(cone);
  expect(w.texts).toEqual(expect.arrayContaining(['x₁', 'x₂', 'x₃']));
});
