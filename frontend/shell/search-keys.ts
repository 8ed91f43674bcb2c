// The keys of the search: the shortcut that opens it from anywhere, and moving through results.

/** Ctrl+K, or Cmd+K on a Mac, in either case. */
export function isSearchShortcut(
  event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey'>,
): boolean {
  return (event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'k';
}

/** The selection after an arrow key, kept within the results; null for any other key. */
export function movedSelection(key: string, selected: number, count: number): number | null {
  if (key === 'ArrowDown') return Math.max(0, Math.min(selected + 1, count - 1));
  if (key === 'ArrowUp') return Math.max(selected - 1, 0);
  return null;
}
