import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Skalarprodukt from './Skalarprodukt.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Skalarprodukt));

test('start readout; a and b dragged orthogonal; projection switched off; clean teardown', () => {
  open();
  expect(w.readout()).toMatch(/^<p>a · b = a₁b₁ \+ a₂b₂ = 3·4 \+ 2·\(−0,5\) = <b>11<\/b><\/p>/);
  expect(w.texts).toEqual(expect.arrayContaining(['a', 'b', 'φ', 'a_b']));
  w.drag([3, 2], [2, 0]);
  w.drag([4, -0.5], [0, 3]);
  expect(w.readout()).toContain('φ = <b class="c-violet">90°</b>');
  expect(w.readout()).toContain(
    '<span class="pill ok">a · b = 0: a und b sind orthogonal (90°)</span>',
  );
  w.setInput('label.chk input', false);
  expect(w.readout()).not.toContain('a_b');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('b dragged to the origin: only the product and the norms', () => {
  open();
  w.drag([4, -0.5], [0, 0]);
  w.clearTexts();
  w.setInput('label.chk input', true);
  expect(w.readout()).toBe(
    '<p>a · b = a₁b₁ + a₂b₂ = 3·0 + 2·0 = <b>0</b></p><p>‖a‖ = √(3² + 2²) = 3,606 &nbsp; ‖b‖ = √(0² + 0²) = 0</p>',
  );
  expect(w.texts).not.toContain('φ');
  expect(w.texts).not.toContain('a_b');
});
