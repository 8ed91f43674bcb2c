import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Span from './Span.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Span));

test('sliders, solve for the start target and the message that the next render removes', () => {
  open();
  expect(w.readout()).toContain(
    'Test auf Abhängigkeit: u₁v₂ − u₂v₁ = 2·1,5 − 0,5·0,5 = <b>2,75</b>',
  );
  w.setInput('input.lam', 2);
  expect(w.q('.lamv').textContent).toBe('λ = 2');
  expect(w.readout()).toMatch(/^<p>λu \+ μv = 2·/);
  w.click('button.solve');
  expect([
    w.q<HTMLInputElement>('input.lam').value,
    w.q<HTMLInputElement>('input.mu').value,
  ]).toEqual(['1.2', '2.3']);
  expect(w.readout()).toMatch(
    /<p class="c-muted">Gelöst mit dem LGS λu \+ μv = b: λ = 1,182, μ = 2,273 \(eindeutig, da u, v eine Basis sind\)\.<\/p>$/,
  );
  w.setInput('input.mu', 2.2);
  expect(w.readout()).not.toContain('Gelöst');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('u = (1, 1), v = (2, 2): dependent, and solving warns', () => {
  open();
  w.drag([2, 0.5], [1, 1]);
  w.drag([0.5, 1.5], [2, 2]);
  expect(w.readout()).toContain('<span class="pill bad">linear abhängig</span>');
  w.click('button.solve');
  expect(w.readout()).toMatch(
    /<span class="pill warn">u und v sind abhängig: Nur Punkte auf der gelben Geraden sind erreichbar\.<\/span><\/p>$/,
  );
});

test('a target beyond the sliders: the sliders stop at their ends and the exact values are named', () => {
  open();
  w.drag([3.5, 4], [8, -3]);
  w.click('button.solve');
  expect([
    w.q<HTMLInputElement>('input.lam').value,
    w.q<HTMLInputElement>('input.mu').value,
  ]).toEqual(['4', '-3.6']);
  expect(w.readout()).toContain(
    '<span class="pill warn">Exakt wäre λ = 4,91, μ = −3,64. Das liegt außerhalb der Regler.</span>',
  );
});

test('u and v dragged to the origin: only the origin, and solving says so', () => {
  open();
  w.drag([2, 0.5], [0, 0]);
  w.drag([0.5, 1.5], [0, 0]);
  expect(w.lines()[2]).toBe(
    'linear abhängig u und v sind beide der Nullvektor: span{u, v} = {0} ist nur der Ursprung. Jeder andere Punkt ist unerreichbar.',
  );
  w.click('button.solve');
  expect(w.lines().at(-1)).toBe(
    'u und v sind beide der Nullvektor: Nur der Ursprung ist erreichbar.',
  );
});
