import { expect, test } from 'vitest';
import { scrubPointer } from './pointer';

const pointer = (type: string, x: number) =>
  new PointerEvent(type, { clientX: x, clientY: 0, pointerId: 1, bubbles: true, cancelable: true });

test('scrubbing reports the press and the moves while pressed, and nothing after release', () => {
  const el = document.createElement('canvas');
  const reports: [number, boolean][] = [];
  scrubPointer(el, (e, isDown) => reports.push([e.clientX, isDown]));
  el.dispatchEvent(pointer('pointermove', 5));
  const down = pointer('pointerdown', 10);
  el.dispatchEvent(down);
  el.dispatchEvent(pointer('pointermove', 20));
  el.dispatchEvent(pointer('pointerup', 20));
  el.dispatchEvent(pointer('pointermove', 30));
  el.dispatchEvent(pointer('pointerdown', 40));
  el.dispatchEvent(pointer('pointercancel', 40));
  el.dispatchEvent(pointer('pointermove', 50));
  expect(reports).toEqual([
    [10, true],
    [20, false],
    [40, true],
  ]);
  expect(down.defaultPrevented).toBe(true);
  expect(el.style.cursor).toBe('ew-resize');
});
