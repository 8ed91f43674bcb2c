// Loads MathJax from the app's own files with the app's one set-up (see mathjax-config).
import { asset } from '$app/paths';
import { mathJaxConfig } from './mathjax-config';

/** The part of the MathJax object that the page uses. */
export interface MathJaxApi {
  typesetClear(elements?: Element[]): void;
  typesetPromise(elements?: Element[]): Promise<unknown>;
}

declare global {
  interface Window {
    MathJax?: unknown;
  }
}

export const mathJaxScript = '/vendor/mathjax/tex-svg.js';

/** Installs the configuration, adds the script and settles once MathJax has started (or failed to load). */
export function loadMathJax(src = asset(mathJaxScript)): Promise<MathJaxApi> {
  return new Promise((resolve, reject) => {
    window.MathJax = mathJaxConfig((mathJax) => {
      const done = () => resolve(mathJax);
      mathJax.startup.promise.then(done, done);
    });
    const script = document.createElement('script');
    script.src = src;
    script.async = true;
    script.addEventListener('error', () =>
      reject(new Error('MathJax konnte nicht geladen werden')),
    );
    document.head.appendChild(script);
  });
}
