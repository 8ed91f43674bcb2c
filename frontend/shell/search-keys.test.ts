import { describe, expect, it } from 'vitest';
import { isSearchShortcut, movedSelection } from './search-keys';

describe('search keys', () => {
  it.each([
    [{ key: 'k', ctrlKey: true, metaKey: false }, true],
    [{ key: 'K', ctrlKey: true, metaKey: false }, true],
    [{ key: 'k', ctrlKey: false, metaKey: true }, true],
    [{ key: 'k', ctrlKey: false, metaKey: false }, false],
    [{ key: 'l', ctrlKey: true, metaKey: false }, false],
  ])('%j opens the search: %s', (event, expected) => {
    expect(isSearchShortcut(event)).toBe(expected);
  });

  it.each([
    ['ArrowDown', 0, 3, 1],
    ['ArrowDown', 2, 3, 2],
    ['ArrowUp', 0, 3, 0],
    ['ArrowUp', 2, 3, 1],
    ['ArrowDown', 0, 0, 0],
    ['Enter', 1, 3, null],
  ])('%s from %i of %i results selects %s', (key, selected, count, expected) => {
    expect(movedSelection(key, selected, count)).toBe(expected);
  });
});
