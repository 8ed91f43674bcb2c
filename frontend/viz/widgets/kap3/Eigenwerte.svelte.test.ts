import { afterEach, expect, test, vi } from 'vitest';
import { preferReducedMotion } from '$lib/viz/testing/reduced-motion';
import { mountWidget, type MountedWidget } from '$lib/viz/widgets/shared/mount-widget';
import Eigenwerte from './Eigenwerte.svelte';

let w: MountedWidget;
afterEach(() => void w?.unmount());

const found = () => w.lines()[1].startsWith('Eigenvektor gefunden');

test('dragging x onto the eigen direction (1, 1) finds λ = 5; presets refit the view', () => {
  w = mountWidget(Eigenwerte);
  expect(w.lines()[1]).toBe('Ax zeigt in eine andere Richtung, x ist kein Eigenvektor');
  const span = (w.views[0] as unknown as { span: number }).span;
  w.drag([Math.cos(0.35), Math.sin(0.35)], [2, 2]);
  expect(w.lines()[1]).toBe('Eigenvektor gefunden: Ax = 5·x, also λ = 5');
  w.click('.seg button[data-v="rot"]');
  expect((w.views[0] as unknown as { span: number }).span).toBeLessThan(span);
  expect(w.lines()[3]).toBe('λ = 0 ± 1i: komplex, keine reelle Eigenrichtung');
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});

// a full turn is some 900 frames, each a whole render: room for a busy machine
test(
  'the round trip of "Bsp. 3.6.2" rests four times, once at each end of both eigen lines',
  {
    timeout: 30_000,
  },
  () => {
    preferReducedMotion(false);
    w = mountWidget(Eigenwerte);
    w.click('button.play');
    expect(w.q('button.play').textContent).toBe('■ Stopp');
    let stops = 0;
    let was = found();
    // one full turn takes 2π/0.0006 ms plus the rests; a rest of 900 ms is seen when looking
    // every 160 ms (ten frames)
    for (let t = 0; t < 10472 + 4 * 900; t += 160) {
      vi.advanceTimersByTime(160);
      if (found() && !was) stops++;
      was = found();
    }
    expect(stops).toBe(4);
    w.click('button.play');
    expect(w.q('button.play').textContent).toBe('▶ Rundlauf');
    expect(w.unmount()).toEqual({ views: 0, timers: 0 });
  },
);

test('a rest lasts 900 ms and θ goes on smoothly after it', () => {
  preferReducedMotion(false);
  w = mountWidget(Eigenwerte);
  w.click('button.play');
  let t = 0;
  while (!found()) {
    vi.advanceTimersByTime(16);
    t += 16;
  }
  const rested = w.lines()[0];
  vi.advanceTimersByTime(850);
  expect(w.lines()[0]).toBe(rested);
  vi.advanceTimersByTime(100);
  expect(w.lines()[0]).not.toBe(rested);
  expect(t).toBeGreaterThan(600);
});

test('with reduced motion "▶ Rundlauf" shows the eigen directions and puts x on the next one', () => {
  preferReducedMotion(true);
  w = mountWidget(Eigenwerte);
  w.click('button.play');
  expect(vi.getTimerCount()).toBe(0);
  expect(w.q('button.play').textContent).toBe('▶ Rundlauf');
  expect(w.lines()[1]).toBe('Eigenvektor gefunden: Ax = 5·x, also λ = 5');
  w.click('button.play');
  expect(w.lines()[1]).toBe('Eigenvektor gefunden: Ax = −1·x, also λ = −1');
  w.click('.seg button[data-v="rot"]');
  w.click('button.play');
  expect(w.lines()[1]).toBe('Ax zeigt in eine andere Richtung, x ist kein Eigenvektor');
});

test('leaving during the round trip leaves no frame behind', () => {
  preferReducedMotion(false);
  w = mountWidget(Eigenwerte);
  w.click('button.play');
  vi.advanceTimersByTime(500);
  expect(w.unmount()).toEqual({ views: 0, timers: 0 });
});
