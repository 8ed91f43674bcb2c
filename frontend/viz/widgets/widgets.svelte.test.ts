// What every registered widget must do, whichever chapter it is in: mount inside `.viz` as a
// `div.widget` named after itself, show its results at once, start with the control values its
// prerendered markup shows (so nothing jumps when the page comes alive), and leave no view or
// timer behind when it is removed.
import { describe, expect, test, vi } from 'vitest';
import { courseChapters } from '$lib/content/course';
import type { WidgetSetup } from '$lib/viz/widget-kit';
import { widgetRegistry } from '$lib/viz/widget-registry';
import { mountWidget } from './shared/mount-widget';

/** The state a student sees in the controls: values, ticks and the chosen segment buttons. */
function controls(root: ParentNode): string[] {
  return [...root.querySelectorAll('input, select, .seg button')].map((el) => {
    if (el instanceof HTMLButtonElement) return `${el.dataset.v}:${el.classList.contains('on')}`;
    const field = el as HTMLInputElement;
    return field.type === 'checkbox' ? `${field.checked}` : field.value;
  });
}

// The controls as the markup made them, taken when a widget's root is attached, before its set-up.
const markup: string[][] = [];
vi.mock('$lib/viz/widget-kit', async (original) => {
  const kit = await original<typeof import('$lib/viz/widget-kit')>();
  return {
    ...kit,
    widgetSetup: (setup: WidgetSetup) => (root: HTMLElement) => {
      markup.push(controls(root));
      return kit.widgetSetup(setup)(root);
    },
  };
});

const chapters = await Promise.all(
  courseChapters.map(async (c) => [c.id, await widgetRegistry.load(c.id)] as const),
);
const widgets = chapters.flatMap(([chapter, table]) =>
  Object.entries(table).map(([name, component]) => ({ chapter, name, component })),
);

describe.each(widgets)('$chapter/$name', ({ name, component }) => {
  test('mounts named, reads out at once, starts as its markup shows, and leaves nothing behind', () => {
    markup.length = 0;
    const w = mountWidget(component);
    expect(w.root.dataset.widget).toBe(name);
    expect(w.q('.readout').innerHTML).not.toBe('');
    expect(controls(w.root)).toEqual(markup[0]);
    expect(w.unmount()).toEqual({ views: 0, timers: 0 });
  });
});
