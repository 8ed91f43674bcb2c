import { createRawSnippet, flushSync, mount, unmount } from 'svelte';
import { expect, test } from 'vitest';
import Widget from './Widget.svelte';
import type { WidgetKit } from './widget-kit';

test('the skeleton renders div.widget, runs the set-up on attach and the teardown on removal', () => {
  const target = document.createElement('div');
  const seen: { root?: HTMLElement; readout?: string | null; torn: number } = { torn: 0 };
  const component = mount(Widget, {
    target,
    props: {
      class: 'extra',
      setup: (w: WidgetKit) => {
        seen.root = w.root;
        seen.readout = w.q('.readout')?.textContent;
        return () => seen.torn++;
      },
      children: createRawSnippet(() => ({ render: () => '<p class="readout">bereit</p>' })),
    },
  });
  flushSync();
  const root = target.querySelector('div.widget.extra');
  expect(root).not.toBeNull();
  expect(seen.root).toBe(root);
  expect(seen.readout).toBe('bereit');
  unmount(component);
  flushSync();
  expect(seen.torn).toBe(1);
});
