import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Geraden from './Geraden.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Geraden));
const values = () =>
  [...w.root.querySelectorAll<HTMLInputElement>('.vin input')].map((el) => el.value);

test('start on "schneidend": the fields hold its lines, S = (2; 2; 0) is marked', () => {
  open();
  expect(values()).toEqual(['0', '0', '0', '1', '1', '0', '2', '0', '-2', '0', '1', '1']);
  expect(w.lines()).toEqual([
    '1. r₁ × r₂ = 1−11 ≠ 0 ⇒ Richtungen nicht parallel',
    '2. Spatprodukt (p₂ − p₁) · (r₁ × r₂) = 0 = 0 ⇒ beide liegen in einer Ebene',
    'p₁ + t₁r₁ = p₂ + t₂r₂ ergibt t₁ = 2, t₂ = 2',
    'Schnittpunkt S = (2; 2; 0)',
  ]);
  expect(w.texts).toContain('S');
  expect(w.q('input[aria-label="p₁ Komponente 1"]')).toBeTruthy();
});

test('a preset writes the twelve fields; typing changes the verdict', () => {
  open().click('button[data-v="skew"]');
  expect(values()).toEqual(['0', '0', '0', '1', '0', '0', '0', '0', '2', '0', '1', '0']);
  expect(w.lines().at(-1)).toBe('windschief kürzester Abstand d = 2');
  w.clearTexts();
  w.click('button[data-v="skew"]');
  expect(w.texts).toContain('d = 2');
  expect(w.texts).not.toContain('S');
  // the third component of p₂ to 0: the lines meet in the origin
  w.enter('input[aria-label="p₂ Komponente 3"]', '0');
  expect(w.lines().at(-1)).toBe('Schnittpunkt S = (0; 0; 0)');
  w.click('button[data-v="par"]');
  expect(w.lines().at(-1)).toBe('Die Geraden sind (echt) parallel Abstand = 2');
  w.enter('input[aria-label="r₂ Komponente 1"]', '');
  w.enter('input[aria-label="r₂ Komponente 3"]', 'x');
  expect(w.lines()).toEqual(['Ein Richtungsvektor ist 0. Das ist keine Gerade.']);
});

test('turning the view leaves the readout and the fields as they are', () => {
  open();
  const before = w.readout();
  w.turn(60, -20);
  expect(w.readout()).toBe(before);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
