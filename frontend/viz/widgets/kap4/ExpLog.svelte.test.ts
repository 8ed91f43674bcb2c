import { afterEach, expect, test } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import ExpLog from './ExpLog.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const open = () => (w = mountWidget(ExpLog));
const out = () => w.lines('div.readout.out');

test('start: b = 2 with the point at x = 1,5 and its mirror image; clean teardown', () => {
  open();
  expect(w.q('.bv').textContent).toBe('b = 2');
  expect(out()[1]).toBe('b^x = e^(x·ln b) = e^(1,5·0,693) = 2,8284');
  expect(w.texts).toEqual(expect.arrayContaining(['2^1,5 = 2,828', 'log 2,828 = 1,5']));
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('"b = e" sets e exactly; the slider moves b; the point rides on bˣ', () => {
  open();
  w.click('button.e');
  expect([w.q('.bv').textContent, w.q<HTMLInputElement>('input[type=range]').value]).toEqual([
    'b = e ≈ 2,718',
    '2.72',
  ]);
  expect(out()[1]).toBe('b^x = e^(x·ln b) = e^(1,5·1) = 4,4817');
  w.setInput('input[type=range]', 0.5);
  expect(out()[0]).toBe('0 < b < 1: streng monoton fallend');
  w.drag([1.5, 0.5 ** 1.5], [-1, 4]);
  expect(out()[1]).toBe('b^x = e^(x·ln b) = e^(−1·−0,693) = 2');
});

test('b = 1: the warning alone, the constant line, and no point to drag', () => {
  open();
  w.setInput('input[type=range]', 1);
  expect(w.q('.bv').textContent).toBe('b = 1');
  expect(out()).toEqual([
    'b = 1: 1ˣ = 1 ist konstant und nicht umkehrbar. Deshalb ist b = 1 als Basis verboten.',
  ]);
  w.clearTexts();
  w.drag([1.5, 1], [0, 1]);
  expect(w.texts.filter((t) => t.startsWith('log'))).toEqual([]);
  w.setInput('input[type=range]', 2);
  expect(out()[1]).toBe('b^x = e^(x·ln b) = e^(1,5·0,693) = 2,8284');
});
