import { flushSync, mount, unmount } from 'svelte';
import { afterEach, expect, it, vi } from 'vitest';

const { default: LearningStatePage } = await import('./LearningStatePage.svelte');

afterEach(() => {
  vi.useRealTimers();
});

it('leaves no confirmation timer behind when the page goes away while a reset is armed', async () => {
  vi.useFakeTimers();
  localStorage.clear();
  const app = mount(LearningStatePage, { target: document.body });
  flushSync();
  const reset = [...document.querySelectorAll('button')].find(
    (button) => button.textContent?.trim() === 'Karten dieses Kapitels zurücksetzen',
  )!;
  reset.click();
  // the click's own zero-delay work is done; what waits now is the confirmation
  vi.advanceTimersByTime(1);
  flushSync();
  expect(reset.textContent?.trim()).toBe('Wirklich? Nochmal klicken');
  expect(vi.getTimerCount()).toBe(1);
  unmount(app);
  expect(vi.getTimerCount()).toBe(0);
});
