/**
 * Scrolls to the element that the address fragment names, if it lies inside `root`
 * (a topic article or the chapter section); the element's scroll margin keeps it clear of
 * the sticky chapter navigation.
 */
export function scrollToFragment(root: HTMLElement, hash: string): void {
  if (hash.length < 2) return;
  let id: string;
  try {
    id = decodeURIComponent(hash.slice(1));
  } catch {
    return;
  }
  const target = root.ownerDocument.getElementById(id);
  if (target && root.contains(target)) target.scrollIntoView({ block: 'start' });
}
