import { describe, expect, it, vi } from 'vitest';
import type { MathJaxApi } from './mathjax-loader';
import { createTypesetter } from './typeset';

function deferred() {
  let resolve!: () => void;
  let reject!: (error: Error) => void;
  const promise = new Promise<void>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

/** A MathJax stand-in whose typesetPromise calls finish only when the test says so. */
function fakeMathJax() {
  const log: string[] = [];
  const pending: ReturnType<typeof deferred>[] = [];
  const api: MathJaxApi = {
    typesetClear: (elements = []) => void log.push(`clear ${elements.map((e) => e.id)}`),
    typesetPromise: (elements = []) => {
      log.push(`start ${elements.map((e) => e.id)}`);
      const turn = deferred();
      pending.push(turn);
      return turn.promise.then(() => void log.push(`end ${elements.map((e) => e.id)}`));
    },
  };
  return { api, log, pending };
}

const element = (id: string) => Object.assign(document.createElement('div'), { id });
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('typeset', () => {
  it('runs calls one after the other, each clearing before typesetting', async () => {
    const mathJax = fakeMathJax();
    const typeset = createTypesetter(async () => mathJax.api);
    const first = typeset([element('a')]);
    const second = typeset([element('b')]);
    await settle();
    expect(mathJax.log).toEqual(['clear a', 'start a']);
    mathJax.pending[0].resolve();
    await first;
    await settle();
    expect(mathJax.log).toEqual(['clear a', 'start a', 'end a', 'clear b', 'start b']);
    mathJax.pending[1].resolve();
    await second;
  });

  it('swallows a failing formula and still runs the next call', async () => {
    const mathJax = fakeMathJax();
    const typeset = createTypesetter(async () => mathJax.api);
    const first = typeset([element('a')]);
    const second = typeset([element('b')]);
    await settle();
    mathJax.pending[0].reject(new Error('bad TeX'));
    await expect(first).resolves.toBeUndefined();
    await settle();
    mathJax.pending[1].resolve();
    await second;
    expect(mathJax.log.at(-1)).toBe('end b');
  });

  it('loads once, and does not retry a failed load', async () => {
    const load = vi.fn(() => Promise.reject(new Error('MathJax konnte nicht geladen werden')));
    const typeset = createTypesetter(load);
    await expect(typeset([element('a')])).resolves.toBeUndefined();
    await expect(typeset([element('b')])).resolves.toBeUndefined();
    expect(load).toHaveBeenCalledTimes(1);
  });
});
