// Loads MathJax (TeX in, SVG out) from the app's own files and configures it for course texts
// and for text that students type: notes, own cards and comments are typeset too, so no TeX
// may reach links, classes, styles, ids or extension loading.
import { asset } from '$app/paths';

/** The part of the MathJax object that the page uses. */
export interface MathJaxApi {
  typesetClear(elements?: Element[]): void;
  typesetPromise(elements?: Element[]): Promise<unknown>;
}

interface MmlNode {
  attributes?: { getAllAttributes(): Record<string, unknown> };
}

interface MathJaxGlobal extends MathJaxApi {
  startup: {
    defaultReady(): void;
    promise: Promise<unknown>;
    input: {
      postFilters: { add(filter: (args: { data: { root: MmlWalkable } }) => void): void };
    }[];
  };
}

interface MmlWalkable {
  walkTree(visit: (node: MmlNode) => void): void;
}

declare global {
  interface Window {
    MathJax?: unknown;
  }
}

export const mathJaxScript = '/vendor/mathjax/tex-svg.js';

/** Attributes through which TeX (\mmlToken in the base package) could reach the page's markup. */
const markupAttributes = ['href', 'class', 'style', 'id'];

function dropMarkupAttributes({ data }: { data: { root: MmlWalkable } }): void {
  data.root.walkTree((node) => {
    const attributes = node.attributes?.getAllAttributes();
    if (attributes) for (const name of markupAttributes) delete attributes[name];
  });
}

/** The global configuration MathJax reads when its script starts. */
export function mathJaxConfig(ready: (mathJax: MathJaxGlobal) => void) {
  return {
    tex: {
      inlineMath: [['\\(', '\\)']],
      displayMath: [['\\[', '\\]']],
      processEscapes: false,
      // Without require and autoload no extension can be pulled in, among them html (\href,
      // \class, \style, \cssId), bbox (CSS styles), unicode and color; the course needs none.
      packages: { '[-]': ['require', 'autoload'] },
    },
    svg: { fontCache: 'global' },
    options: { enableMenu: false },
    startup: {
      typeset: false,
      ready() {
        const mathJax = window.MathJax as MathJaxGlobal;
        mathJax.startup.defaultReady();
        for (const jax of mathJax.startup.input) jax.postFilters.add(dropMarkupAttributes);
        ready(mathJax);
      },
    },
  };
}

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
