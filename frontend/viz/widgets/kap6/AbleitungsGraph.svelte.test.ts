import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import AbleitungsGraph from './AbleitungsGraph.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(AbleitungsGraph));

test('start: x³ − 3x at x = 0,5, falling; both graphs named; two views', () => {
  open();
  expect(w.views).toHaveLength(2);
  expect(w.lines('.out')).toEqual([
    'x = 0,5: f(x) = −1,375, Tangentensteigung f′(x) ≈ −2,25',
    'f′ < 0: f fällt hier',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['f', 'f′']));
});

test('the point dragged to x = 1 along the graph: a horizontal tangent; the pointer y is ignored', () => {
  open().drag([0.5, -1.375], [1, 2]);
  expect(w.lines('.out')).toEqual([
    'x = 1: f(x) = −2, Tangentensteigung f′(x) ≈ 0',
    'f′ = 0: waagerechte Tangente (Kandidat für ein Extremum)',
  ]);
});

test('a typed formula, a typo that keeps the last graph, and a preset', () => {
  open().enter('.fn input', 'x^2 sin(x)');
  w.drag([0.5, 0.25 * Math.sin(0.5)], [2, 0]);
  expect(w.lines('.out')[0]).toBe('x = 2: f(x) = 3,6372, Tangentensteigung f′(x) ≈ 1,9726');
  w.enter('.fn input', 'x^2 sin(x');
  expect(w.q('.ferr').textContent).toBe('Schließende Klammer fehlt');
  expect(w.lines('.out')[0]).toContain('f′(x) ≈ 1,9726');
  const preset = w.q<HTMLSelectElement>('select.pre');
  preset.value = 'sin(x)';
  preset.dispatchEvent(new Event('change', { bubbles: true }));
  expect([w.q('.ferr').textContent, w.lines('.out')[0]]).toEqual([
    '',
    'x = 2: f(x) = 0,9093, Tangentensteigung f′(x) ≈ −0,4161',
  ]);
});

test('ln(x) with the point at x ≤ 0: a neutral pill, and the handle waits on the axis', () => {
  open().enter('.fn input', 'ln(x)');
  w.drag([0.5, Math.log(0.5)], [-1, 0]);
  expect(w.lines('.out')).toEqual([
    'x = −1: f(x) = –, Tangentensteigung f′(x) ≈ –',
    'f ist bei x = −1 nicht definiert',
  ]);
  expect(w.q('.out .pill').className).toBe('pill info');
  // grabbed again on the axis and brought back into the domain
  w.drag([-1, 0], [2, 0]);
  expect(w.lines('.out')[1]).toBe('f′ > 0: f steigt hier');
});
