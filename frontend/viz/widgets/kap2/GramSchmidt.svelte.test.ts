import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import GramSchmidt from './GramSchmidt.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(GramSchmidt));

const onStep = (m: MountedWidget) => m.q('.seg button.on').dataset.v;

test('stepping with the buttons and the segments, stopping at both ends; clean teardown', () => {
  open();
  expect(w.root.querySelector('.readout')!.textContent).toBe(
    'Start: x₁ = 31, x₂ = 23 sind linear unabhängig, aber nicht senkrecht (Winkel 37,9°).',
  );
  w.click('button.prev');
  expect(onStep(w)).toBe('0');
  w.click('button.next');
  w.click('button.next');
  expect(onStep(w)).toBe('2');
  expect(w.readout()).toContain(
    '= <b class="c-violet"><span class="vec"><span>2,7</span><span>0,9</span></span></b>',
  );
  expect(w.texts).toContain('Proj.');
  w.click('.seg button[data-v="4"]');
  w.click('button.next');
  expect(onStep(w)).toBe('4');
  expect(w.readout()).toContain('<span class="pill ok">Orthonormalbasis: ⟨eᵢ,eⱼ⟩ = δᵢⱼ</span>');
  expect(w.q('.seg button[data-v="4"]').getAttribute('aria-pressed')).toBe('true');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('x₂ dragged onto the line of x₁: the start says so, step 3 breaks off', () => {
  open();
  w.drag([2, 3], [-3, -1]);
  expect(w.readout()).toContain(
    'sind linear abhängig (parallel): Ab Schritt 3 bricht das Verfahren ab.',
  );
  w.click('.seg button[data-v="3"]');
  w.clearTexts();
  w.click('button.next');
  expect(w.readout()).toBe(
    '<p><span class="pill bad">x₁ und x₂ sind parallel: y₂ = 0, das Verfahren bricht ab.</span></p>',
  );
  expect(w.texts).not.toContain('e₁');
});

test('x₂ dragged perpendicular to x₁: the start says they are already perpendicular', () => {
  open();
  w.drag([2, 3], [-1, 3]);
  expect(w.readout()).toContain('sind linear unabhängig und schon senkrecht (Winkel 90°).');
});
