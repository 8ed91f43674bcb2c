// Typesets the course texts of a chapter (its lead, every explanation and every typical mistake)
// at build time, so a chapter page arrives with its formulas drawn. It uses the app's own MathJax
// set-up (frontend/viz/mathjax-config.ts) with the package set of the page's tex-svg component,
// and wraps punctuation touching a formula as the page does after typesetting at run time.
// Only the course's trusted texts come here; what the student types is typeset in the page.
import { createRequire } from 'node:module';
import { Window } from 'happy-dom';
import { loadFrontendModule } from './frontend-module.mjs';

const require = createRequire(import.meta.url);

/** Where MathJax at run time keeps the glyphs of the page; a block of our own must not take it. */
const RUNTIME_CACHE_ID = 'MJX-SVG-global-cache';
/** Id of the hidden block that holds the glyphs a pre-typeset chapter refers to. */
export const GLYPHS_ID = 'zahlenhain-course-glyphs';

/** The components that vendor/mathjax/tex-svg.js bundles, less the menu, which draws nothing. */
const COMPONENTS = ['input/tex', 'output/svg', 'a11y/assistive-mml', 'adaptors/liteDOM'];

/** @returns {Promise<any>} MathJax, started, with the lite DOM of MathJax as its adaptor */
async function startMathJax() {
  const { mathJaxConfig } = await loadFrontendModule('viz/mathjax-config.ts');
  /** @type {(mathJax: unknown) => void} */
  let started = () => {};
  const ready = new Promise((resolve) => (started = resolve));
  const config = mathJaxConfig(started);
  // The menu is not loaded here, so its option would only draw a warning.
  delete config.options.enableMenu;
  await require('mathjax').init({
    ...config,
    loader: { load: COMPONENTS, versionWarnings: false },
  });
  return ready;
}

/**
 * A typesetter for the whole course, started once: `chapter(id)` gives that chapter's texts
 * typeset ({ lead, explain, mistakes, glyphs }); `typeset(texts)` typesets any list of trusted
 * HTML texts together ({ typeset, glyphs }); `styles` is MathJax's style sheet for them.
 */
export async function courseTypesetter() {
  /** @type {[any, { courseChapters: import('../frontend/content/types').Chapter[] }, { typicalMistakes: Record<string, readonly string[]> }, { keepPunctuationWithFormulas: (roots: Element[]) => void }]} */
  const [mathJax, { courseChapters }, { typicalMistakes }, { keepPunctuationWithFormulas }] =
    await Promise.all([
      startMathJax(),
      loadFrontendModule('content/course.ts'),
      loadFrontendModule('content/typical-mistakes.ts'),
      loadFrontendModule('viz/formula-punctuation.ts'),
    ]);
  const adaptor = mathJax.startup.adaptor;
  const { document: page } = new Window();

  /**
   * The texts typeset in one MathJax document, so that their glyphs are defined once.
   * @param {string[]} texts
   * @returns {{ typeset: string[], glyphs: string }}
   */
  function typesetAll(texts) {
    mathJax.startup.output.fontCache.clearCache();
    const body = texts.map((text) => `<div>${text}</div>`).join('');
    const doc = mathJax.startup.getDocument(`<html><head></head><body>${body}</body></html>`);
    doc.render();
    /** @type {{ math: string, typesetRoot: unknown }[]} */
    const items = [...doc.math];
    const failed = items.filter((item) =>
      adaptor.outerHTML(item.typesetRoot).includes('data-mjx-error'),
    );
    if (failed.length) {
      throw new Error(`cannot typeset ${failed.map((item) => item.math).join(', ')}`);
    }
    const liteBody = adaptor.body(doc.document);
    const cache = adaptor
      .childNodes(liteBody)
      .find((/** @type {unknown} */ node) => adaptor.getAttribute(node, 'id') === RUNTIME_CACHE_ID);
    if (cache) {
      adaptor.remove(cache);
      adaptor.setAttribute(cache, 'id', GLYPHS_ID);
    }
    page.body.innerHTML = adaptor.innerHTML(liteBody);
    keepPunctuationWithFormulas([/** @type {Element} */ (/** @type {unknown} */ (page.body))]);
    const typeset = [...page.body.children].map((wrapper) => wrapper.innerHTML);
    return { typeset, glyphs: cache ? adaptor.outerHTML(cache) : '' };
  }

  /**
   * @param {string} id
   * @returns {import('../frontend/viz/chapter-texts').ChapterTexts}
   */
  function chapter(id) {
    const found = courseChapters.find((candidate) => candidate.id === id);
    if (!found) throw new Error(`no chapter ${id}`);
    const texts = [found.lead];
    for (const topic of found.topics)
      texts.push(topic.explain, ...(typicalMistakes[topic.id] ?? []));
    const { typeset, glyphs } = typesetAll(texts);
    let next = 1;
    /** @type {Record<string, string>} */
    const explain = {};
    /** @type {Record<string, string[]>} */
    const mistakes = {};
    for (const topic of found.topics) {
      explain[topic.id] = typeset[next++];
      const own = typicalMistakes[topic.id] ?? [];
      if (own.length) mistakes[topic.id] = typeset.slice(next, (next += own.length));
    }
    return { lead: typeset[0], explain, mistakes, glyphs };
  }

  const styles = adaptor.textContent(mathJax.startup.output.styleSheet(mathJax.startup.document));
  /** @type {string[]} */
  const chapterIds = courseChapters.map((c) => c.id);
  return { chapterIds, chapter, typeset: typesetAll, styles };
}
