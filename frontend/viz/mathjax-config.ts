// The one MathJax set-up (TeX in, SVG out) of the app, shared by the page's loader and by the
// build step that typesets the course texts ahead of time, so both give the same markup. Notes,
// own cards and comments are typeset at run time too, so no TeX may reach links, classes,
// styles, ids, extension loading or the macros of later formulas, nor nest deep enough to stop
// them.

interface MmlNode {
  attributes?: { getAllAttributes(): Record<string, unknown> };
  childNodes?: (MmlNode | null)[];
}

interface MmlWalkable extends MmlNode {
  walkTree(visit: (node: MmlNode) => void): void;
}

type PostFilter = (args: { data: { root: MmlWalkable } }) => void;

/** The part of the started MathJax object that the set-up and its callers use. */
export interface MathJaxGlobal {
  typesetClear(elements?: Element[]): void;
  typesetPromise(elements?: Element[]): Promise<unknown>;
  startup: {
    defaultReady(): void;
    promise: Promise<unknown>;
    input: {
      postFilters: { add(filter: PostFilter, priority?: number): void };
    }[];
  };
}

/** Attributes through which TeX (\mmlToken in the base package) could reach the page's markup. */
const markupAttributes = ['href', 'class', 'style', 'id'];

/**
 * The deepest formula tree the set-up accepts; the course's deepest is 12 levels. MathJax walks
 * the tree recursively after compiling it, where an error is caught for no single formula: a
 * typed formula thousands of levels deep overflowed the stack there and left it in the page's
 * MathJax document, so that no formula of the page typeset any more until it was reloaded.
 */
const MAX_FORMULA_DEPTH = 120;

/** The number of levels of the tree, counted without recursion (a script's empty slot is null). */
function treeDepth(root: MmlNode): number {
  let deepest = 0;
  const open: [MmlNode, number][] = [[root, 1]];
  for (let next = open.pop(); next; next = open.pop()) {
    const [node, depth] = next;
    deepest = Math.max(deepest, depth);
    for (const child of node.childNodes ?? []) if (child) open.push([child, depth + 1]);
  }
  return deepest;
}

/** Throws while compiling, where MathJax turns the error into this formula's error box. */
const refuseDeepTrees: PostFilter = ({ data }) => {
  if (treeDepth(data.root) > MAX_FORMULA_DEPTH) throw new Error('Formel zu tief verschachtelt');
};

/** Before MathJax's own filters, which walk the tree recursively too. */
const FIRST_FILTER = -100;

const dropMarkupAttributes: PostFilter = ({ data }) => {
  data.root.walkTree((node) => {
    const attributes = node.attributes?.getAllAttributes();
    if (attributes) for (const name of markupAttributes) delete attributes[name];
  });
};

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
        for (const jax of mathJax.startup.input) {
          jax.postFilters.add(refuseDeepTrees, FIRST_FILTER);
          jax.postFilters.add(dropMarkupAttributes);
        }
        ready(mathJax);
      },
    },
  };
}
