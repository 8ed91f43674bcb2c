import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Skalarprodukt from './Skalarprodukt.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Skalarprodukt));

/** The projection's name as drawn: an "a" followed by a smaller, lower "b" right after it. */
const subscripted = () =>
  w.drawn.filter((t, i, all) => {
    const sub = all[i + 1];
    return (
      t.text === 'a' &&
      sub?.text === 'b' &&
      sub.size! < t.size! &&
      sub.y > t.y &&
      Math.abs(sub.x - (t.x + 0.6 * t.size!)) < 1e-9
    );
  });

test('a_b is drawn with a real subscript', () => {
  open();
  expect(subscripted()).toHaveLength(1);
});

test('start readout; a and b dragged orthogonal; projection switched off; clean teardown', () => {
  open();
  expect(w.readout()).toMatch(/^<p>a · b = a₁b₁ \+ a₂b₂ = 3·4 \+ 2·\(−0,5\) = <b>11<\/b><\/p>/);
  expect(w.texts).toEqual(expect.arrayContaining(['a', 'b', 'φ']));
  expect(w.texts).not.toContain('a_b');
  w.drag([3, 2], [2, 0]);
  w.drag([4, -0.5], [0, 3]);
  expect(w.readout()).toContain('φ = <b class="c-violet">90°</b>');
  expect(w.readout()).toContain(
    '<span class="pill ok">a · b = 0: a und b sind orthogonal (90°)</span>',
  );
  w.setInput('label.chk input', false);
  expect(w.readout()).not.toContain('a_b');
  w.clearTexts();
  w.setInput('label.chk input', true);
  // orthogonal: the projection is the zero vector, and no name lies over a's at the origin
  expect(subscripted()).toEqual([]);
  w.drag([0, 3], [2, 3]);
  expect(subscripted()).toHaveLength(1);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('b dragged to the origin: the product, the norms and that there is no angle', () => {
  open();
  w.drag([4, -0.5], [0, 0]);
  w.clearTexts();
  w.setInput('label.chk input', true);
  expect(w.lines()).toEqual([
    'a · b = a₁b₁ + a₂b₂ = 3·0 + 2·0 = 0',
    '‖a‖ = √(3² + 2²) = 3,606 \u00a0 ‖b‖ = √(0² + 0²) = 0',
    'Winkel φ nicht definiert b ist der Nullvektor und hat keine Richtung. Auch die Projektion a_b auf b gibt es nicht.',
  ]);
  expect(w.texts).not.toContain('φ');
  expect(subscripted()).toEqual([]);
});
