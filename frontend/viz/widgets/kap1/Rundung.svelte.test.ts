import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Rundung from './Rundung.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(Rundung));

test('start at x = −2,3: floor −3, ceiling −2, sign −1', () => {
  open();
  expect(w.q('.xv').textContent).toBe('x = −2,3');
  expect(w.lines('div.readout.out')).toEqual([
    '⌊−2,3⌋ = −3 \u00a0 (größte ganze Zahl ≤ x)',
    '⌈−2,3⌉ = −2 \u00a0 (kleinste ganze Zahl ≥ x)',
    'sgn(−2,3) = −1 \u00a0·\u00a0 |−2,3| = sgn(x)·x = −1·(−2,3) = 2,3',
  ]);
  expect(w.texts).toEqual(expect.arrayContaining(['|x| = 2,3', '⌊x⌋', '⌈x⌉', 'x']));
});

test('a drag on the line moves the slider; no "−0" for ⌈−0,3⌉; x = 0 has sign and factor 0', () => {
  open().dragLine(-2.3, 2);
  expect([w.q<HTMLInputElement>('input[type=range]').value, w.q('.xv').textContent]).toEqual([
    '2',
    'x = 2',
  ]);
  expect(w.lines('div.readout.out')[0]).toBe('⌊2⌋ = 2 \u00a0 (größte ganze Zahl ≤ x)');
  w.setInput('input[type=range]', -0.3);
  expect(w.lines('div.readout.out')[1]).toBe('⌈−0,3⌉ = 0 \u00a0 (kleinste ganze Zahl ≥ x)');
  w.setInput('input[type=range]', 0);
  expect(w.lines('div.readout.out')[2]).toBe('sgn(0) = 0 \u00a0·\u00a0 |0| = sgn(x)·x = 0·0 = 0');
});
