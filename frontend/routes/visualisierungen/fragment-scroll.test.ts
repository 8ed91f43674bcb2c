import { afterEach, describe, expect, it, vi } from 'vitest';
import { scrollToFragment } from './fragment-scroll';

function page() {
  document.body.innerHTML =
    '<div class="viz"><article id="gauss"></article></div><div id="elsewhere"></div>';
  const scrolled: string[] = [];
  vi.spyOn(Element.prototype, 'scrollIntoView').mockImplementation(function (this: Element) {
    scrolled.push(this.id);
  });
  return { root: document.querySelector<HTMLElement>('.viz')!, scrolled };
}

afterEach(() => vi.restoreAllMocks());

describe('scrollToFragment', () => {
  it.each([
    ['#gauss', ['gauss']],
    ['', []],
    ['#', []],
    ['#elsewhere', []],
    ['#unbekannt', []],
    ['#%E0%A4%A', []],
  ])('for the fragment "%s" scrolls to %j', (hash, expected) => {
    const { root, scrolled } = page();
    scrollToFragment(root, hash);
    expect(scrolled).toEqual(expected);
  });
});
