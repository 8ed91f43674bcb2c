// Pointer plumbing shared by the draggable views.

/** The pointer's position relative to the element, in CSS pixels. */
export function pointerPos(el: Element, e: { clientX: number; clientY: number }): [number, number] {
  const box = el.getBoundingClientRect();
  return [e.clientX - box.left, e.clientY - box.top];
}

export function capturePointer(el: Element, pointerId: number): void {
  try {
    el.setPointerCapture(pointerId);
  } catch {
    // a synthetic or already finished pointer cannot be captured; the drag still works
  }
}

export function releasePointer(el: Element, pointerId: number): void {
  try {
    el.releasePointerCapture(pointerId);
  } catch {
    // the capture is already gone
  }
}

/**
 * Horizontal scrubbing on an element: `report` runs on the press (`isDown` true) and on every
 * move while the pointer stays pressed (false). The pointer is captured, so a drag that leaves
 * the element keeps reporting until release.
 */
export function scrubPointer(
  el: HTMLElement,
  report: (e: PointerEvent, isDown: boolean) => void,
): void {
  let pressed = false;
  el.style.cursor = 'ew-resize';
  el.addEventListener('pointerdown', (e) => {
    pressed = true;
    capturePointer(el, e.pointerId);
    e.preventDefault();
    report(e, true);
  });
  el.addEventListener('pointermove', (e) => {
    if (pressed) report(e, false);
  });
  const stop = (e: PointerEvent) => {
    pressed = false;
    releasePointer(el, e.pointerId);
  };
  el.addEventListener('pointerup', stop);
  el.addEventListener('pointercancel', stop);
}
