import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Gebrochen from './Gebrochen.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Gebrochen));
const value = (selector: string) => w.q<HTMLInputElement>(selector).value;

test('start: 1/x with its pole at 0; clean teardown', () => {
  open();
  expect(w.lines()).toEqual([
    'f(x) = 1 · 1 / x',
    'Nullstellen: keine',
    'Pole: 0 (1. Ordnung, mit Vorzeichenwechsel)',
    'hebbare Lücken: keine',
    'Zählergrad < Nennergrad: f(x) → 0 für x → ±∞ (Asymptote y = 0)',
  ]);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('a preset fills the three fields; typing changes the function', () => {
  open();
  w.click('button[data-v="schief"]');
  expect([value('input.k'), value('input.z'), value('input.n')]).toEqual(['0.5', '2, -2', '0']);
  expect(w.lines()[0]).toBe('f(x) = 0,5 · (x − 2)(x + 2) / x');
  w.enter('input.n', '0,2'); // two zeros, 0 and 2: the 2 cancels
  expect(w.lines().slice(0, 2)).toEqual([
    'f(x) = 0,5 · (x − 2)(x + 2) / x(x − 2)',
    'gekürzt: f(x) = 0,5 · (x + 2) / x (für x ≠ 2)',
  ]);
  w.enter('input.k', 'abc'); // unreadable: 0, and a factor of 0 counts as 1
  expect(w.lines()[0]).toBe('f(x) = 1 · (x − 2)(x + 2) / x(x − 2)');
  w.enter('input.z', '<img src=x onerror=alert(1)>, 3');
  expect(w.root.querySelector('img')).toBeNull();
  expect(w.lines()[0]).toBe('f(x) = 1 · (x − 3) / x(x − 2)');
});
