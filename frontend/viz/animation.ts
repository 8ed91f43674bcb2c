// Animation and interval helpers. Each returns its stop function, so a widget's teardown can
// end it; under reduced motion a one-shot animation jumps straight to its end state.
import { prefersReducedMotion } from './controls';
import { clamp } from './format';

export type Stop = () => void;

/** Eases a progress 0 … 1 in and out along half a cosine wave. */
export function cosineEase(r: number): number {
  return (1 - Math.cos(Math.PI * clamp(r, 0, 1))) / 2;
}

/**
 * Calls onFrame with the progress r = elapsed / duration (0 … 1) on every animation frame until
 * r reaches 1. With reduced motion preferred it calls onFrame(1) at once and nothing else.
 */
export function playOnce(durationMs: number, onFrame: (r: number) => void): Stop {
  if (prefersReducedMotion() || !(durationMs > 0)) {
    onFrame(1);
    return () => {};
  }
  let id = 0;
  let start: number | null = null;
  const step = (now: number) => {
    start ??= now;
    const r = clamp((now - start) / durationMs, 0, 1);
    onFrame(r);
    if (r < 1) id = requestAnimationFrame(step);
    else id = 0;
  };
  id = requestAnimationFrame(step);
  return () => {
    if (id) cancelAnimationFrame(id);
    id = 0;
  };
}

export interface FrameLoop {
  stop: Stop;
  readonly running: boolean;
}

/**
 * Runs onFrame(dt, now) on every animation frame until stopped; dt is the time since the
 * previous frame in milliseconds (0 on the first).
 */
export function frameLoop(onFrame: (dtMs: number, nowMs: number) => void): FrameLoop {
  let id = 0;
  let last: number | null = null;
  let running = true;
  const step = (now: number) => {
    const dt = last === null ? 0 : now - last;
    last = now;
    onFrame(dt, now);
    if (running) id = requestAnimationFrame(step);
  };
  id = requestAnimationFrame(step);
  return {
    stop() {
      running = false;
      cancelAnimationFrame(id);
    },
    get running() {
      return running;
    },
  };
}

/** Calls fn every `ms` milliseconds until stopped. */
export function every(ms: number, fn: () => void): Stop {
  const id = setInterval(fn, ms);
  return () => clearInterval(id);
}
