import { afterEach, describe, expect, it, vi } from 'vitest';
import type { mathJaxConfig } from './mathjax-config';
import { loadMathJax } from './mathjax-loader';

/** Captures the script element instead of letting the DOM fetch it. */
function captureScript() {
  const scripts: HTMLScriptElement[] = [];
  vi.spyOn(document.head, 'appendChild').mockImplementation(<T extends Node>(node: T) => {
    scripts.push(node as unknown as HTMLScriptElement);
    return node;
  });
  return scripts;
}

/** What the real script does when it has run: calls the configured ready hook. */
function startFakeMathJax(node: { attributes: { getAllAttributes(): Record<string, unknown> } }) {
  const config = window.MathJax as ReturnType<typeof mathJaxConfig>;
  const filters: ((args: { data: { root: unknown } }) => void)[] = [];
  const mathJax = {
    ...config,
    typesetClear() {},
    typesetPromise: async () => {
      const root = { walkTree: (visit: (n: unknown) => void) => visit(node) };
      for (const filter of filters) filter({ data: { root } });
    },
    startup: {
      ...config.startup,
      defaultReady: vi.fn(),
      promise: Promise.resolve(),
      input: [{ postFilters: { add: (f: (typeof filters)[number]) => filters.push(f) } }],
    },
  };
  window.MathJax = mathJax;
  config.startup.ready();
  return mathJax;
}

afterEach(() => {
  vi.restoreAllMocks();
  delete window.MathJax;
});

describe('loadMathJax', () => {
  it('configures only the \\( \\) and \\[ \\] delimiters, no menu, no automatic typesetting', () => {
    captureScript();
    void loadMathJax('/vendor/mathjax/tex-svg.js');
    const config = window.MathJax as ReturnType<typeof mathJaxConfig>;
    expect(config.tex.inlineMath).toEqual([['\\(', '\\)']]);
    expect(config.tex.displayMath).toEqual([['\\[', '\\]']]);
    expect(config.tex.processEscapes).toBe(false);
    expect(config.options.enableMenu).toBe(false);
    expect(config.startup.typeset).toBe(false);
    expect(config.svg.fontCache).toBe('global');
  });

  it('leaves out every way to load an extension', () => {
    captureScript();
    void loadMathJax('/x.js');
    const config = window.MathJax as ReturnType<typeof mathJaxConfig>;
    expect(config.tex.packages['[-]']).toEqual(expect.arrayContaining(['require', 'autoload']));
  });

  it('appends one async script and resolves with MathJax once it has started', async () => {
    const scripts = captureScript();
    const loading = loadMathJax('/vendor/mathjax/tex-svg.js');
    expect(scripts).toHaveLength(1);
    expect(scripts[0].getAttribute('src')).toBe('/vendor/mathjax/tex-svg.js');
    expect(scripts[0].async).toBe(true);
    const mathJax = startFakeMathJax({ attributes: { getAllAttributes: () => ({}) } });
    await expect(loading).resolves.toBe(mathJax);
    expect(mathJax.startup.defaultReady).toHaveBeenCalledOnce();
  });

  it('fails with a German message when the script cannot be loaded', async () => {
    const scripts = captureScript();
    const loading = loadMathJax('/missing.js');
    scripts[0].dispatchEvent(new Event('error'));
    await expect(loading).rejects.toThrow('MathJax konnte nicht geladen werden');
  });

  it('strips link, class, style and id attributes from typeset formulas', async () => {
    captureScript();
    const loading = loadMathJax('/x.js');
    const attributes: Record<string, unknown> = {
      href: 'javascript:alert(1)',
      class: 'evil',
      style: 'position:fixed',
      id: 'login',
      mathvariant: 'bold',
    };
    startFakeMathJax({ attributes: { getAllAttributes: () => attributes } });
    const mathJax = await loading;
    await mathJax.typesetPromise([]);
    expect(attributes).toEqual({ mathvariant: 'bold' });
  });
});
