// Mount and clean-up counts of the counting test widget.
let mounts = 0;
let cleanups = 0;

export const recordMount = () => void mounts++;
export const recordCleanup = () => void cleanups++;
export const widgetLifecycle = () => ({ mounts, cleanups });
export function resetWidgetLifecycle() {
  mounts = cleanups = 0;
}
