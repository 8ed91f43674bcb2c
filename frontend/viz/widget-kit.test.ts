import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { cosineEase, playOnce } from './animation';
import { themeRegistry } from './theme-registry';
import { widgetSetup } from './widget-kit';

const reduced = (on: boolean) =>
  vi.spyOn(window, 'matchMedia').mockImplementation(
    (query: string) =>
      ({
        matches: on && query.includes('reduced-motion'),
        addEventListener() {},
      }) as unknown as MediaQueryList,
  );

beforeEach(() => {
  vi.useFakeTimers({
    toFake: [
      'requestAnimationFrame',
      'cancelAnimationFrame',
      'setInterval',
      'clearInterval',
      'performance',
    ],
  });
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

test('playOnce runs from 0 to 1 on frames, and jumps to 1 under reduced motion', () => {
  reduced(false);
  const seen: number[] = [];
  playOnce(1600, (r) => seen.push(r));
  vi.advanceTimersByTime(2000);
  expect(seen[0]).toBe(0);
  expect(seen.at(-1)).toBe(1);
  expect(seen.filter((r) => r === 1).length).toBe(1);
  reduced(true);
  const jumped: number[] = [];
  playOnce(1600, (r) => jumped.push(r));
  vi.advanceTimersByTime(2000);
  expect(jumped).toEqual([1]);
  expect([cosineEase(0), cosineEase(1), cosineEase(2)]).toEqual([0, 1, 1]);
  expect(cosineEase(0.5)).toBeCloseTo(0.5, 12);
});

test('teardown destroys the views and stops animations, loops and intervals', () => {
  reduced(false);
  const root = document.createElement('div');
  root.innerHTML = '<canvas class="a"></canvas><canvas class="b"></canvas>';
  const before = themeRegistry.size;
  const ticks = { play: 0, loop: 0, every: 0, own: 0 };
  const teardown = widgetSetup((w) => {
    w.plane('canvas.a', { draw: () => {} });
    w.chart(w.q<HTMLCanvasElement>('canvas.b')!, () => {});
    w.play(10000, () => ticks.play++);
    w.loop(() => ticks.loop++);
    w.every(100, () => ticks.every++);
    return () => ticks.own++;
  })(root);
  expect(themeRegistry.size).toBe(before + 2);
  vi.advanceTimersByTime(500);
  const running = { ...ticks };
  expect(running.play > 0 && running.loop > 0 && running.every === 5).toBe(true);
  teardown();
  vi.advanceTimersByTime(1000);
  expect(ticks).toEqual({ ...running, own: 1 });
  expect(themeRegistry.size).toBe(before);
});

test('a missing canvas is a set-up error that names the selector and stops what was started', () => {
  reduced(false);
  const root = document.createElement('div');
  root.innerHTML = '<canvas class="a"></canvas>';
  const before = themeRegistry.size;
  let ticks = 0;
  const attach = widgetSetup((w) => {
    w.plane('canvas.a', { draw: () => {} });
    w.every(100, () => ticks++);
    w.plane('canvas.none', { draw: () => {} });
  });
  expect(() => attach(root)).toThrow('canvas.none');
  vi.advanceTimersByTime(1000);
  expect([ticks, themeRegistry.size]).toEqual([0, before]);
});
