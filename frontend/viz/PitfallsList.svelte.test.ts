import { flushSync, mount, unmount } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import PitfallsList from './PitfallsList.svelte';

let app: ReturnType<typeof mount> | undefined;

afterEach(() => {
  if (app) unmount(app);
  app = undefined;
});

describe('PitfallsList', () => {
  it('is a closed box that counts its items and shows them as course HTML', () => {
    const items = ['Sarrus gilt <b>nur</b> für 3×3-Matrizen.', String.raw`\(\det(A^\top)=\det A\)`];
    app = mount(PitfallsList, { target: document.body, props: { items } });
    flushSync();
    const box = document.querySelector('details.pitfalls')!;
    expect(box.hasAttribute('open')).toBe(false);
    expect(box.querySelector('summary')!.textContent!.replace(/\s+/g, ' ').trim()).toBe(
      '!Typische Fehler 2',
    );
    expect(box.querySelector('summary .ico')!.getAttribute('aria-hidden')).toBe('true');
    expect([...box.querySelectorAll('li')].map((li) => li.innerHTML)).toEqual(items);
  });
});
