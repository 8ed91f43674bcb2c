import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Newton2D from './Newton2D.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Newton2D));
const rows = () => w.q('.ntab').querySelectorAll('tr').length - 1;

test('start: four steps from (2,5; 0,5) are not yet enough, five are; teardown', () => {
  open();
  expect(w.lines()).toEqual(['noch nicht konvergiert, ‖f‖ = 2,57e-7 mehr Schritte probieren']);
  expect(rows()).toBe(5);
  w.setInput('input[type=range]', 5);
  expect([w.q('.kv').textContent, w.lines()]).toEqual([
    '5 Schritte',
    ['Schnittpunkt gefunden: (1,414214; 1,414214)'],
  ]);
  w.setInput('input[type=range]', 1);
  expect(w.q('.kv').textContent).toBe('1 Schritt');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('the start dragged to (1; −1), where det J = 0: the stop in German and one row', () => {
  open().drag([2.5, 0.5], [1, -1]);
  expect(w.readout()).toBe('<p><span class="pill bad">Jacobi-Matrix singulär: Abbruch.</span></p>');
  expect(rows()).toBe(1);
});

test('a preset writes both fields; a typo in f₁ keeps both functions and names the error', () => {
  open().enter('select.pre', '1');
  expect([
    w.q<HTMLInputElement>('input.f1').value,
    w.q<HTMLInputElement>('input.f2').value,
  ]).toEqual(['x^2 - y - 1', 'y^2 - x - 1']);
  const before = w.readout('.ntab');
  w.enter('input.f1', 'x^2 - (y');
  expect(w.q('.ferr').textContent).toBe('Schließende Klammer fehlt');
  expect(w.q('input.f1').getAttribute('aria-invalid')).toBe('true');
  expect(w.readout('.ntab')).toBe(before);
});
