import { createRawSnippet, flushSync, mount, unmount } from 'svelte';
import { expect, test } from 'vitest';
import Widget from './Widget.svelte';
import { layoutViewsForTest } from './test-views';
import type { WidgetKit } from './widget-kit';

test('the skeleton renders div.widget with its name, runs the set-up on attach and the teardown on removal', () => {
  const target = document.createElement('div');
  const seen: { root?: HTMLElement; readout?: string | null; torn: number } = { torn: 0 };
  const component = mount(Widget, {
    target,
    props: {
      name: 'Probe',
      class: 'extra',
      setup: (w: WidgetKit) => {
        seen.root = w.root;
        seen.readout = w.need('.readout').textContent;
        return () => seen.torn++;
      },
      children: createRawSnippet(() => ({ render: () => '<p class="readout">bereit</p>' })),
    },
  });
  flushSync();
  const root = target.querySelector('div.widget.extra[data-widget="Probe"]');
  expect(root).not.toBeNull();
  expect(seen.root).toBe(root);
  expect(seen.readout).toBe('bereit');
  unmount(component);
  flushSync();
  expect(seen.torn).toBe(1);
});

test('layoutViewsForTest lets a mounted widget draw and write its readout without a real canvas', () => {
  const target = document.createElement('div');
  document.body.append(target);
  const component = mount(Widget, {
    target,
    props: {
      name: 'Probe',
      setup: (w: WidgetKit) => {
        const view = w.plane('canvas', { draw: (v) => v.grid() });
        w.readout('.readout', () => `s = ${view.s}`);
      },
      children: createRawSnippet(() => ({
        render: () => '<div><canvas></canvas><p class="readout"></p></div>',
      })),
    },
  });
  flushSync();
  const [texts] = layoutViewsForTest(target, 600, 450);
  expect(target.querySelector('.readout')!.textContent).toBe('s = 50');
  expect(texts.map((t) => t.text)).toContain('5');
  unmount(component);
  target.remove();
});

test('every plot helper runs on the stand-in context', async () => {
  const {
    Plane2D,
    Space3D,
    fillBetween,
    heatmapWithContours,
    plotCurve,
    plotParametric,
    surfaceMesh,
    vectorField,
  } = await import('./index');
  const root = document.createElement('div');
  root.innerHTML = '<canvas></canvas><canvas></canvas>';
  const [a, b] = root.querySelectorAll('canvas');
  let step = -1;
  const plane = new Plane2D(a, {
    draw: (v) => {
      plotCurve(v, (x) => 1 / x, v.C.ink);
      fillBetween(v, Math.sin, -1, 2, v.C.greenSoft);
      plotParametric(v, Math.cos, Math.sin, 0, 6, v.C.red);
      vectorField(v, (x, y) => [y, -x], v.C.fg);
      step = heatmapWithContours(v, (x, y) => x * y);
    },
  });
  const space = new Space3D(b, { draw: (v) => (v.axes(), surfaceMesh(v, (x, y) => x * y)) });
  layoutViewsForTest(root);
  expect(step).toBe(5);
  plane.destroy();
  space.destroy();
});
