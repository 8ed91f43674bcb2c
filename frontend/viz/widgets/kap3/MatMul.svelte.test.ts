import { afterEach, expect, test, vi } from 'vitest';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import MatMul from './MatMul.svelte';
import { preferReducedMotion } from '$lib/viz/testing/reduced-motion';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const cells = () => [...w.root.querySelectorAll('.cgrid button')].map((c) => c.textContent);
const selected = () =>
  [...w.root.querySelectorAll('.cgrid button.sel')].map(
    (c) => `${c.getAttribute('data-i')},${c.getAttribute('data-j')}`,
  );

test('the start, an edit of A, pointing at an entry of C', () => {
  w = mountWidget(MatMul);
  expect(cells()).toEqual(['22', '12', '6', '−2', '0', '1']);
  expect(w.lines()[1]).toBe('c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁ + a₁₃·b₃₁');
  const field = w.q<HTMLInputElement>('input.a[data-i="0"][data-j="2"]');
  w.enter('input.a[data-i="0"][data-j="2"]', '2');
  expect([cells()[0], w.lines()[2]]).toEqual(['15', '= 1·1 + 0·(−1) + 2·7 = 15']);
  // typing does not rebuild the grid
  expect(w.q('input.a[data-i="0"][data-j="2"]')).toBe(field);
  w.q('.cgrid button[data-i="1"][data-j="1"]').dispatchEvent(
    new PointerEvent('pointerover', { bubbles: true }),
  );
  expect(selected()).toEqual(['1,1']);
  expect(w.lines()[1]).toBe('c₂₂ = a₂₁·b₁₂ + a₂₂·b₂₂ + a₂₃·b₃₂');
  expect(w.root.querySelectorAll('input.on-row')).toHaveLength(3);
  expect([...w.root.querySelectorAll('input.on-col')].map((i) => i.getAttribute('data-j'))).toEqual(
    ['1', '1', '1'],
  );
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('sizes: B follows the columns of A; k = n gives the info pill', () => {
  w = mountWidget(MatMul);
  w.enter('select.m', '4');
  expect(w.q('.m2').textContent).toBe('4');
  expect(w.root.querySelectorAll('input.a')).toHaveLength(8);
  expect(w.root.querySelectorAll('input.b')).toHaveLength(12);
  expect(w.q<HTMLInputElement>('input.b[data-i="2"][data-j="0"]').value).toBe('7');
  w.enter('select.n', '2');
  expect(w.lines().at(-1)).toBe(
    'B·A wäre auch definiert (4×2 · 2×4), ist aber meist eine andere Matrix.',
  );
  expect(cells()).toHaveLength(4);
});

test('the walk steps every 1600 ms in row order, wraps, and stops on a click or a pointed cell', () => {
  preferReducedMotion(false);
  w = mountWidget(MatMul);
  w.click('button.auto');
  expect([w.q('button.auto').textContent, selected()]).toEqual(['■ Stopp', ['0,0']]);
  vi.advanceTimersByTime(1600 * 3);
  expect(selected()).toEqual(['1,0']);
  vi.advanceTimersByTime(1600 * 3);
  expect(selected()).toEqual(['0,0']);
  w.click('button.rand');
  expect(w.q('button.auto').textContent).toBe('■ Stopp');
  w.click('.cgrid button[data-i="1"][data-j="2"]');
  expect([w.q('button.auto').textContent, selected()]).toEqual(['▶ alle Einträge', ['1,2']]);
  vi.advanceTimersByTime(5000);
  expect(selected()).toEqual(['1,2']);
  w.click('button.auto');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

test('with reduced motion the walk shows every entry of C at once, without a timer', () => {
  preferReducedMotion(true);
  w = mountWidget(MatMul);
  w.click('button.auto');
  expect(w.q('button.auto').textContent).toBe('▶ alle Einträge');
  expect(vi.getTimerCount()).toBe(0);
  expect(w.lines().slice(1, 7)).toEqual([
    'c₁₁ = 1·1 + 0·(−1) + 3·7 = 22',
    'c₁₂ = 1·0 + 0·0 + 3·4 = 12',
    'c₁₃ = 1·0 + 0·1 + 3·2 = 6',
    'c₂₁ = (−1)·1 + 1·(−1) + 0·7 = −2',
    'c₂₂ = (−1)·0 + 1·0 + 0·4 = 0',
    'c₂₃ = (−1)·0 + 1·1 + 0·2 = 1',
  ]);
  expect(selected()).toHaveLength(6);
  w.q('.cgrid button').dispatchEvent(new FocusEvent('focusin', { bubbles: true }));
  expect(selected()).toEqual(['0,0']);
});
