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
