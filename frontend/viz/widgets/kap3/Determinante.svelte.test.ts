import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Determinante from './Determinante.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const lit = () =>
  [...w.root.querySelectorAll('.sar span.pos, .sar span.neg')].map(
    (s) => `${s.getAttribute('data-c')}:${s.className.includes('pos') ? '+' : '−'}`,
  );
const over = (t: number, type: string) =>
  w.q(`.terms button[data-t="${t}"]`).dispatchEvent(new PointerEvent(type, { bubbles: true }));

test('"Bsp. 1" at the start, the first term lit; pointing at a term lights its three cells', () => {
  w = mountWidget(Determinante);
  expect(w.lines()).toEqual([
    'Sarrus: det A = 3',
    'Laplace, 1. Spalte: 1·(0) − 1·(1) + 2·(2) = 3',
    'det ≠ 0: A ist regulär (invertierbar)',
  ]);
  expect(lit()).toEqual(['0-0:+', '1-1:+', '2-2:+']);
  expect(w.q('.terms button[data-t="3"]').textContent).toBe('− a₁₃a₂₂a₃₁ = −(3·2·2) = −12');
  over(3, 'pointerover');
  expect(lit()).toEqual(['0-2:−', '1-1:−', '2-0:−']);
  over(3, 'pointerout');
  expect(lit()).toEqual([]);
  w.q('.terms button[data-t="1"]').dispatchEvent(new FocusEvent('focusin', { bubbles: true }));
  expect(lit()).toEqual(['0-1:+', '1-2:+', '2-3:+']);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('an edit recomputes and lights the first term again; the second example is singular', () => {
  w = mountWidget(Determinante);
  over(4, 'pointerover');
  // the second row made equal to the first: 1, 2, 3
  w.enter('input[aria-label="a23"]', '3');
  expect(w.lines()[0]).toBe('Sarrus: det A = 0');
  expect(w.q('.sar span[data-c="1-2"]').textContent).toBe('3');
  expect(lit()).toEqual(['0-0:+', '1-1:+', '2-2:+']);
  w.enter('input[aria-label="a11"]', 'abc');
  expect(w.q('.sar span[data-c="0-3"]').textContent).toBe('0');
  w.click('.seg button[data-v="b"]');
  expect(w.root.querySelectorAll<HTMLInputElement>('.mat2-in input')[4].value).toBe('-2');
  expect(w.lines()[2]).toBe('det = 0: A ist singulär, Zeilen bzw. Spalten sind linear abhängig');
});
