// The one MathJax set-up (TeX in, SVG out) of the app, shared by the page's loader and by the
// build step that typesets the course texts ahead of time, so both give the same markup. Notes,
// own cards and comments are typeset at run time too, so no TeX may reach links, classes,
// styles, ids, extension loading or the macros of later formulas.

interface MmlNode {
  attributes?: { getAllAttributes(): Record<string, unknown> };
}

interface MmlWalkable {
  walkTree(visit: (node: MmlNode) => void): void;
}

/** The part of the started MathJax object that the set-up and its callers use. */
export interface MathJaxGlobal {
  typesetClear(elements?: Element[]): void;
  typesetPromise(elements?: Element[]): Promise<unknown>;
  startup: {
    defaultReady(): void;
    promise: Promise<unknown>;
    input: {
      postFilters: { add(filter: (args: { data: { root: MmlWalkable } }) => void): void };
    }[];
  };
}

/** Attributes through which TeX (\mmlToken in the base package) could reach the page's markup. */
const markupAttributes = ['href', 'class', 'style', 'id'];

function dropMarkupAttributes({ data }: { data: { root: MmlWalkable } }): void {
  data.root.walkTree((node) => {
    const attributes = node.attributes?.getAllAttributes();
    if (attributes) for (const name of markupAttributes) delete attributes[name];
  });
}

/** The global configuration MathJax reads when it starts; `ready` gets the started object. */
export function mathJaxConfig(ready: (mathJax: MathJaxGlobal) => void) {
  return {
    tex: {
      inlineMath: [['\\(', '\\)']],
      displayMath: [['\\[', '\\]']],
      processEscapes: false,
      // Without require and autoload no extension can be pulled in, among them html (\href,
      // \class, \style, \cssId), bbox (CSS styles), unicode and color; the course needs none.
      // Without newcommand no typed text (a comment, an imported note) can redefine \frac or
      // \sqrt with \renewcommand or \def for every formula typeset after it in the page.
      packages: { '[-]': ['require', 'autoload', 'newcommand'] },
    },
    svg: { fontCache: 'global' },
    options: { enableMenu: false },
    startup: {
      typeset: false,
      ready() {
        const mathJax = (globalThis as { MathJax?: unknown }).MathJax as MathJaxGlobal;
        mathJax.startup.defaultReady();
        for (const jax of mathJax.startup.input) jax.postFilters.add(dropMarkupAttributes);
        ready(mathJax);
      },
    },
  };
}
