import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Intervalle from './Intervalle.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Intervalle));

test('start: [−2, 3) with x = 1 inside', () => {
  open();
  expect(w.lines()).toEqual(['[−2, 3) = { x ∈ ℝ : −2 ≤ x < 3 }', 'x = 1 ∈ [−2, 3) liegt drin']);
  expect(w.texts).toContain('x');
});

test('x dragged onto the right end lies outside with ")" and inside with "]"', () => {
  open().dragLine(1, 3);
  expect(w.lines()[1]).toBe('x = 3 ∉ [−2, 3) liegt nicht drin');
  w.click('.seg.right button[data-v="c"]');
  expect(w.lines()[1]).toBe('x = 3 ∈ [−2, 3] liegt drin');
});

test('a = b = 1: [1, 1] holds 1, (1, 1] is empty and warns', () => {
  open();
  w.enter('input.a', '1');
  w.enter('input.b', '1');
  w.click('.seg.right button[data-v="c"]');
  expect(w.lines()).toEqual(['[1, 1] = { x ∈ ℝ : 1 ≤ x ≤ 1 }', 'x = 1 ∈ [1, 1] liegt drin']);
  w.click('.seg.left button[data-v="o"]');
  expect(w.lines()).toEqual([
    '(1, 1] = { x ∈ ℝ : 1 < x ≤ 1 }',
    'leeres Intervall: kein x erfüllt beide Bedingungen',
    'x = 1 ∉ (1, 1] liegt nicht drin',
  ]);
});

test('both ends infinite: all of ℝ, every test point inside', () => {
  open();
  w.enter('input.a', '-2.5');
  w.setInput('input.ainf', true);
  w.setInput('input.binf', true);
  expect(w.lines()[0]).toBe('(−∞; ∞) = { x ∈ ℝ : x beliebig }');
  w.dragLine(1, -6);
  expect(w.lines()[1]).toBe('x = −6 ∈ (−∞; ∞) liegt drin');
});
