import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Bisektion from './Bisektion.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Bisektion));
const rows = () => w.q('.btable').querySelectorAll('tr').length;

test('start: x² − 2 on [1, 2]; three halvings, then "von vorn"', () => {
  open();
  expect(w.lines('.out')[1]).toBe('Nach 0 Schritten: Nullstelle in [1; 2], Breite 1 = 1/2^0');
  expect(w.q('.btable').innerHTML).toBe('');
  expect(w.texts).toEqual(expect.arrayContaining(['a', 'b', 'x', 'f(x)']));
  for (let i = 0; i < 3; i++) w.click('button.next');
  expect(w.lines('.out')[1]).toBe(
    'Nach 3 Schritten: Nullstelle in [1,375; 1,5], Breite 0,125 = 1/2^3',
  );
  expect(rows()).toBe(4);
  w.click('button.reset');
  expect([w.lines('.out')[1], rows()]).toEqual([
    'Nach 0 Schritten: Nullstelle in [1; 2], Breite 1 = 1/2^0',
    0,
  ]);
});

test('a preset writes a, b and the formula; an edit of a starts over; a < b is asked for', () => {
  open().enter('select.pre', '4');
  expect([
    w.q<HTMLInputElement>('input.fx').value,
    w.q<HTMLInputElement>('input.a').value,
    w.q<HTMLInputElement>('input.b').value,
  ]).toEqual(['1/x', '-1', '1.5']);
  w.click('button.next');
  expect(rows()).toBe(2);
  w.enter('input.a', '1,5');
  expect([w.lines('.out'), rows()]).toEqual([['Bitte a < b wählen.'], 0]);
});

test('a typo keeps the last good function and shows the German message; typing starts over', () => {
  open().click('button.next');
  w.enter('input.fx', 'x^2 - <b>2');
  expect(w.q('.ferr').textContent).toBe('Unbekanntes Zeichen „<“');
  expect(w.q('.ferr').innerHTML).toBe('Unbekanntes Zeichen „&lt;“');
  expect(w.q('input.fx').getAttribute('aria-invalid')).toBe('true');
  expect(w.lines('.out')[0]).toMatch(/^f\(a\) = −1, f\(b\) = 2: Vorzeichenwechsel/);
  expect(rows()).toBe(0);
  w.enter('input.fx', 'x^2 - 3');
  expect([w.q('.ferr').textContent, w.lines('.out')[0]]).toEqual([
    '',
    'f(a) = −2, f(b) = 1: Vorzeichenwechsel, also liegt eine Nullstelle in [a, b] (falls f stetig ist).',
  ]);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
