import { expect, test, vi } from 'vitest';
import { readNumber, scopedQuery, segmentedControl, setSegment } from './controls';

test.each([
  ['2,5', 2.5],
  ['  -3.25 ', -3.25],
  ['1,5,7', 1.5],
  ['4cm', 4],
  ['.5', 0.5],
  ['\u22122', -2],
  ['', 0],
  ['abc', 0],
  ['Infinity', 0],
  ['1e400', 0],
])('readNumber(%j) = %d', (value, want) => {
  expect(readNumber({ value })).toBe(want);
});

function group() {
  const root = document.createElement('div');
  root.innerHTML = `<div class="seg"><button data-v="a" class="on"><b>A</b></button><button data-v="b">B</button><button>C</button></div>`;
  return root.querySelector<HTMLDivElement>('.seg')!;
}
const pressed = (seg: Element) =>
  Array.from(seg.querySelectorAll('button')).map((b) => [
    b.classList.contains('on'),
    b.getAttribute('aria-pressed'),
  ]);

test('segmentedControl: a click inside a button selects exactly that one; padding does nothing', () => {
  const seg = group();
  const onChange = vi.fn();
  segmentedControl(seg, onChange);
  expect(pressed(seg)).toEqual([
    [true, 'true'],
    [false, 'false'],
    [false, 'false'],
  ]);
  seg.querySelectorAll('button')[1].click();
  expect(pressed(seg)).toEqual([
    [false, 'false'],
    [true, 'true'],
    [false, 'false'],
  ]);
  seg.querySelector('b')!.dispatchEvent(new MouseEvent('click', { bubbles: true }));
  expect(onChange.mock.calls.map((c) => c[0])).toEqual(['b', 'a']);
  seg.dispatchEvent(new MouseEvent('click', { bubbles: true }));
  seg.querySelectorAll('button')[2].click();
  expect(onChange.mock.calls.map((c) => c[0])).toEqual(['b', 'a', '']);
});

test('setSegment marks without calling back; an unknown value changes nothing', () => {
  const seg = group();
  const onChange = vi.fn();
  segmentedControl(seg, onChange);
  setSegment(seg, 'b');
  expect(pressed(seg)[1]).toEqual([true, 'true']);
  setSegment(seg, 'zz');
  expect(pressed(seg)[1]).toEqual([true, 'true']);
  expect(onChange).not.toHaveBeenCalled();
});

test('scopedQuery finds only inside its root', () => {
  document.body.innerHTML = '<p class="x">outside</p><div id="r"><p class="x">in</p></div>';
  const { q, qa } = scopedQuery(document.getElementById('r')!);
  expect(q('.x')!.textContent).toBe('in');
  expect(qa('.x').length).toBe(1);
});
