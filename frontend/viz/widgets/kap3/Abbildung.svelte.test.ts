import { afterEach, expect, test, vi } from 'vitest';
import { preferReducedMotion } from '$lib/viz/testing/reduced-motion';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Abbildung from './Abbildung.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const tau = () => [w.q<HTMLInputElement>('input.tau').value, w.q('.tv').textContent];

test('presets fill the fields; the slider deforms the picture while the readout keeps A', () => {
  w = mountWidget(Abbildung);
  expect(w.lines()[2]).toBe('det A = ad − bc = 1·1 − 1·0 = 1 \u00a0 Rang 2');
  expect(w.texts).toEqual(expect.arrayContaining(['Ax', 'Ae₁', 'Ae₂', 'x']));
  w.click('.seg button[data-v="rot"]');
  expect(
    [...w.root.querySelectorAll<HTMLInputElement>('.mat2-in input')].map((i) => i.value),
  ).toEqual(['0.707', '-0.707', '0.707', '0.707']);
  expect(w.lines()[4]).toBe(
    'Eigenwerte: λ = 0,707 ± 0,707i (komplex): Keine Richtung bleibt erhalten.',
  );
  const readout = w.readout();
  w.setInput('input.tau', 0);
  expect(tau()).toEqual(['0', '0 %']);
  expect(w.readout()).toBe(readout);
  w.drag([1, 1.5], [-2, 1]);
  expect(w.lines()[1]).toMatch(
    /^A x = −2·\(0,707; 0,707\) \+ 1·\(−0,707; 0,707\) = \(−2,121; −0,707\)/,
  );
  w.enter('input[aria-label="a21"]', '0');
  expect(w.lines()[2]).toBe('det A = ad − bc = 0,707·0,707 − (−0,707)·0 = 0,5 \u00a0 Rang 2');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('"▶ abspielen" runs from 0 % to 100 % in 1600 ms; a second click starts over', () => {
  preferReducedMotion(false);
  w = mountWidget(Abbildung);
  w.click('button.play');
  vi.advanceTimersByTime(20);
  expect(Number(w.q<HTMLInputElement>('input.tau').value)).toBeLessThan(0.01);
  vi.advanceTimersByTime(800);
  expect(Number(w.q<HTMLInputElement>('input.tau').value)).toBeCloseTo(0.5, 1);
  w.click('button.play');
  vi.advanceTimersByTime(20);
  expect(Number(w.q<HTMLInputElement>('input.tau').value)).toBeLessThan(0.01);
  vi.advanceTimersByTime(2000);
  expect(tau()).toEqual(['1', '100 %']);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('with reduced motion "▶ abspielen" jumps straight to 100 %', () => {
  preferReducedMotion(true);
  w = mountWidget(Abbildung);
  w.setInput('input.tau', 0.3);
  w.click('button.play');
  expect(tau()).toEqual(['1', '100 %']);
  expect(vi.getTimerCount()).toBe(0);
});

test('leaving mid-play leaves no frame behind', () => {
  preferReducedMotion(false);
  w = mountWidget(Abbildung);
  w.click('button.play');
  vi.advanceTimersByTime(300);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
