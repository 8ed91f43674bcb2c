// The one way pages typeset TeX. MathJax is loaded on the first call; every failure is
// swallowed, so the TeX source simply stays readable.
import { keepPunctuationWithFormulas } from './formula-punctuation';
import { loadMathJax, type MathJaxApi } from './mathjax-loader';

export type Typeset = (elements: Element[]) => Promise<void>;

/**
 * A typesetter over a loader that runs at most once. Calls run one after the other: MathJax
 * keeps one document state, and overlapping typesetClear/typesetPromise pairs would clear or
 * re-typeset each other's elements halfway.
 */
export function createTypesetter(load: () => Promise<MathJaxApi>): Typeset {
  let loading: Promise<MathJaxApi> | undefined;
  let queue: Promise<void> = Promise.resolve();

  async function run(elements: Element[]): Promise<void> {
    try {
      loading ??= load();
      const mathJax = await loading;
      mathJax.typesetClear(elements);
      await mathJax.typesetPromise(elements);
      keepPunctuationWithFormulas(elements);
    } catch {
      // A failed load or formula leaves the raw TeX visible; there is nothing to report.
    }
  }

  return (elements) => (queue = queue.then(() => run(elements)));
}

/** Typesets the elements; settles when done or when the attempt failed. */
export const typeset: Typeset = createTypesetter(() => loadMathJax());

/** Starts typesetting one element without waiting for it. */
export function typesetOne(element: Element): void {
  void typeset([element]);
}
