import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Zuordnung from './Zuordnung.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Zuordnung));
// SVG elements have no click(): a student's click is the event
const press = (el: Element) => el.dispatchEvent(new MouseEvent('click', { bubbles: true }));
const key = (el: Element, k: string) =>
  el.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true }));

test('start: the injective preset drawn at once; the inverse needs a bijection; clean teardown', () => {
  open();
  expect(w.lines()).toEqual([
    'injektiv',
    'nicht surjektiv b wird nie getroffen',
    'nicht bijektiv: keine Umkehrabbildung',
    'Klick links auf ein Element, dann rechts auf sein neues Bild.',
  ]);
  expect(w.root.querySelectorAll('svg.zuord line')).toHaveLength(3);
  w.click('button[data-v="bij"]');
  w.setInput('input[type=checkbox]', true);
  expect(w.root.querySelectorAll('svg.zuord line.inv')).toHaveLength(4);
  w.click('button[data-v="sur"]'); // a new preset keeps the box ticked, but sur has no inverse
  expect(w.root.querySelectorAll('svg.zuord line.inv')).toHaveLength(0);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('by pointer: click 2, then b (c loses its arrow); a click on Y without a pick does nothing', () => {
  open();
  press(w.q('g[data-j="3"]'));
  expect(w.lines()[3]).toBe('Klick links auf ein Element, dann rechts auf sein neues Bild.');
  press(w.q('g[data-i="1"] circle')); // a click on the circle inside the group counts
  expect(w.lines()[3]).toBe('Ziel für 2 wählen …');
  press(w.q('g[data-j="1"]'));
  expect(w.lines().slice(0, 2)).toEqual(['injektiv', 'nicht surjektiv c wird nie getroffen']);
});

test('by keyboard: Enter picks, Space re-wires, and the focus stays on the element used', () => {
  open();
  w.click('button[data-v="none"]');
  const steps: [string, string][] = [
    ['g[data-i="1"]', 'Enter'],
    ['g[data-j="1"]', ' '],
    ['g[data-i="3"]', ' '],
    ['g[data-j="3"]', 'Enter'],
  ];
  for (const [selector, k] of steps) {
    const g = w.q<SVGGElement>(selector);
    g.focus();
    key(g, k);
    // the diagram was rebuilt: a new element, focused like the one before
    expect(document.activeElement).not.toBe(g);
    expect(document.activeElement?.matches(selector)).toBe(true);
  }
  expect(w.lines()[2]).toBe('bijektiv: Die Umkehrabbildung existiert');
  key(w.q('g[data-i="0"]'), 'Tab'); // other keys do nothing
  expect(w.lines()[3]).toBe('Klick links auf ein Element, dann rechts auf sein neues Bild.');
});
