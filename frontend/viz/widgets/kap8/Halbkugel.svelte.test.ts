import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Halbkugel from './Halbkugel.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

test('Gauß at the start, Stokes after a click; turning changes no result', () => {
  w = mountWidget(Halbkugel);
  expect(w.lines()).toEqual([
    'f = (x, y, z), div f = 3',
    '∭ div f dV = 3 · ⅔π·2³ ≈ 50,2655 \u00a0 (16π = 50,2655)',
    'Fluss durch die Kuppel ≈ 50,265, durch den Boden 0 \u00a0 Summe ≈ 50,265',
    'Grün: Normalen Φ_r × Φ_φ, rot: Feld f. Auf dem Boden steht f waagerecht, der Fluss dort ist 0.',
  ]);
  w.click('button[data-v="stokes"]');
  expect(w.lines().slice(0, 3)).toEqual([
    'f = (−2y, 3x, z), rot f = (0, 0, 5)',
    '∬ rot f · do über die Kuppel ≈ 62,832 \u00a0 (20π = 62,8319)',
    '∮ f · ds über den Randkreis (violett) = 62,8319',
  ]);
  const stokes = w.readout();
  w.turn(-90, 40);
  expect(w.readout()).toBe(stokes);
  expect(w.texts).toEqual(expect.arrayContaining(['x₁', 'x₂', 'x₃']));
});
