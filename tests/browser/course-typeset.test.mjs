// The course texts typeset at build time against the page's own run-time typesetter in Chromium:
// a sample of texts from every chapter gives the same nodes and the same glyphs both ways, TeX
// cannot make links, classes, styles or ids on either path, typed TeX can neither redefine the
// macros of later formulas nor stop them with a formula nested too deep, and a broken formula
// stops the build.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { rolldown } from 'rolldown';
import { launchChromium } from './chromium.mjs';
import { courseTypesetter } from '../../tools/typeset-course.mjs';
import { loadFrontendModule } from '../../tools/frontend-module.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const ORIGIN = 'http://typeset.test';

/** The app's run-time `typeset` (loader, set-up, punctuation) as one script setting `window.app`. */
async function runtimeTypesetScript() {
  const build = await rolldown({
    input: join(root, 'frontend/viz/typeset.ts'),
    logLevel: 'silent',
    resolve: {
      alias: {
        $lib: join(root, 'frontend'),
        '$app/paths': join(root, 'tests/browser/app-paths-stub.mjs'),
      },
    },
  });
  const { output } = await build.generate({ format: 'iife', name: 'app' });
  await build.close();
  return output[0].code;
}

let browser;
let page;
let course;
let mathJaxRequests = [];

before(async () => {
  [browser, course] = await Promise.all([launchChromium(), courseTypesetter()]);
  page = await browser.newPage();
  await page.route(`${ORIGIN}/**`, async (route) => {
    const path = new URL(route.request().url()).pathname;
    if (path.startsWith('/vendor/mathjax/')) {
      mathJaxRequests.push(path);
      const file = join(root, 'node_modules/mathjax/es5', path.slice('/vendor/mathjax/'.length));
      return route.fulfill({ contentType: 'text/javascript', body: await readFile(file) });
    }
    return route.fulfill({
      contentType: 'text/html',
      body: '<!doctype html><html lang="de"><body><div id="runtime"></div><div id="built"></div></body></html>',
    });
  });
  await page.goto(`${ORIGIN}/`);
  await page.addScriptTag({ content: await runtimeTypesetScript() });
});

after(() => browser?.close());

/**
 * Each text typeset by the page at run time and inserted as the build typeset it. The run-time
 * markup is read back through the HTML parser first, as the built markup is: MathJax creates
 * its nodes with namespaced attributes and split text nodes that parse back the same. Inline
 * styles compare as the browser reads them ("vertical-align: 0" is "0px" once set in a page).
 */
function compareInPage(pairs) {
  return page.evaluate(async (items) => {
    const runtime = document.getElementById('runtime');
    const parsed = (html) => {
      const host = document.createElement('div');
      host.innerHTML = html;
      for (const node of host.querySelectorAll('[style]')) {
        node.setAttribute('style', node.style.cssText);
      }
      return host;
    };
    const differences = [];
    for (const { label, raw, typeset } of items) {
      runtime.innerHTML = raw;
      await window.app.typeset([runtime]);
      const shown = parsed(runtime.innerHTML);
      const built = parsed(typeset);
      if (!shown.isEqualNode(built)) {
        const a = [...shown.querySelectorAll('mjx-container')];
        const b = [...built.querySelectorAll('mjx-container')];
        const at = a.findIndex((node, i) => !b[i] || !node.isEqualNode(b[i]));
        differences.push({
          label,
          runtime: at < 0 ? shown.innerHTML : a[at].outerHTML,
          built: at < 0 ? built.innerHTML : b[at]?.outerHTML,
        });
      }
    }
    return differences;
  }, pairs);
}

test('a sample of every chapter typesets at build time exactly as the page typesets it', async () => {
  const { courseChapters } = await loadFrontendModule('content/course.ts');
  const { typicalMistakes } = await loadFrontendModule('content/typical-mistakes.ts');
  const pairs = [];
  for (const chapter of courseChapters) {
    const built = course.chapter(chapter.id);
    pairs.push({ label: `${chapter.id} lead`, raw: chapter.lead, typeset: built.lead });
    // Every third topic, with its mistakes: all kinds of text, formulas of every chapter.
    chapter.topics
      .filter((_, i) => i % 3 === 0)
      .forEach((topic) => {
        pairs.push({ label: topic.id, raw: topic.explain, typeset: built.explain[topic.id] });
        (typicalMistakes[topic.id] ?? []).forEach((raw, i) =>
          pairs.push({
            label: `${topic.id} mistake ${i}`,
            raw,
            typeset: built.mistakes[topic.id][i],
          }),
        );
      });
  }
  assert.ok(pairs.length > 60);
  assert.deepEqual(await compareInPage(pairs), []);
});

test('the glyphs a built chapter defines are the glyphs the page draws at run time', async () => {
  const built = course.chapter('kap8');
  const differences = await page.evaluate((glyphs) => {
    const block = document.createElement('div');
    block.innerHTML = glyphs;
    const runtime = document.getElementById('MJX-SVG-global-cache');
    const ours = [...block.querySelectorAll('path[id]')];
    return {
      count: ours.length,
      differing: ours
        .filter(
          (path) =>
            runtime?.querySelector(`[id="${path.id}"]`)?.getAttribute('d') !==
            path.getAttribute('d'),
        )
        .map((path) => path.id),
    };
  }, built.glyphs);
  // The run-time cache holds at least the glyphs of the sample typeset before.
  assert.ok(differences.count > 50);
  const sampleIds = new Set(
    await page.$$eval('#MJX-SVG-global-cache path[id]', (paths) => paths.map((p) => p.id)),
  );
  assert.deepEqual(
    differences.differing.filter((id) => sampleIds.has(id)),
    [],
  );
});

const HOSTILE = [
  String.raw`\(\mmlToken{mi}[href="javascript:alert(1)",class="evil",style="position:fixed",id="evil"]{x}\)`,
  String.raw`\(\href{javascript:alert(1)}{y}\class{evil}{z}\style{position:fixed}{w}\cssId{evil}{v}\)`,
  String.raw`\(\require{html}\bbox[position:fixed]{u}\unicode{x263A}\)`,
].join(' ');

test('TeX makes no links, classes, styles or ids and loads no extension, at run time or built', async () => {
  mathJaxRequests = [];
  const built = course.typeset([HOSTILE]).typeset[0];
  const leaks = await page.evaluate(
    async ({ text, built }) => {
      const runtime = document.getElementById('runtime');
      runtime.textContent = text;
      await window.app.typeset([runtime]);
      const find = (host) => ({
        typeset: host.querySelectorAll('mjx-container').length,
        links: [...host.querySelectorAll('[href], [*|href]')]
          .filter(
            (n) => !(n.localName === 'use' && n.getAttribute('xlink:href')?.startsWith('#MJX-')),
          )
          .map((n) => n.outerHTML),
        marked: [...host.querySelectorAll('.evil, #evil, [style*="fixed"]')].map(
          (n) => n.outerHTML,
        ),
      });
      const builtHost = document.getElementById('built');
      builtHost.innerHTML = built;
      return { runtime: find(runtime), built: find(builtHost) };
    },
    { text: HOSTILE, built },
  );
  const clean = { typeset: 3, links: [], marked: [] };
  assert.deepEqual(leaks, { runtime: clean, built: clean });
  assert.deepEqual(
    mathJaxRequests.filter((path) => path.includes('/extensions/')),
    [],
  );
});

test('a definition in one typed text changes no formula typeset later', async () => {
  const later = await page.evaluate(async () => {
    const typed = document.getElementById('runtime');
    typed.textContent = String.raw`\(\renewcommand{\frac}[2]{\text{FALSCH}}\def\sqrt#1{\text{FALSCH}}\)`;
    await window.app.typeset([typed]);
    const card = document.getElementById('built');
    card.textContent = String.raw`\(\frac{1}{2} + \sqrt{2}\)`;
    await window.app.typeset([card]);
    return {
      fraction: card.querySelectorAll('[data-mml-node="mfrac"]').length,
      root: card.querySelectorAll('[data-mml-node="msqrt"]').length,
      text: card.querySelectorAll('[data-mml-node="mtext"]').length,
    };
  });
  assert.deepEqual(later, { fraction: 1, root: 1, text: 0 });
});

// A note holds 20,000 characters, an own card's side 4,000: room for a formula nested hundreds
// or thousands of levels deep. Such a formula once overflowed the stack in a step of MathJax
// after compiling, which left it in the page's document and every later formula of the page
// untypeset until a reload, and cost seconds of a frozen page before that.
test('a typed formula nested too deep shows its error box and stops no later formula', async () => {
  const nested = {
    subscripts: 'x_{'.repeat(300) + '1' + '}'.repeat(300),
    deeper: 'x_{'.repeat(1200) + '1' + '}'.repeat(1200),
    groups: '{'.repeat(4000) + 'x' + '}'.repeat(4000),
    brackets: String.raw`\left(`.repeat(1500) + 'x' + String.raw`\right)`.repeat(1500),
  };
  const outcomes = await page.evaluate(async (cases) => {
    const typed = document.getElementById('runtime');
    const card = document.getElementById('built');
    const seen = {};
    for (const [label, tex] of Object.entries(cases)) {
      typed.textContent = `\\(${tex}\\)`;
      await window.app.typeset([typed]);
      card.textContent = String.raw`\(\frac{1}{2}\)`;
      await window.app.typeset([card]);
      seen[label] = {
        refused: typed.querySelectorAll('[data-mml-node="merror"]').length,
        later: card.querySelectorAll('[data-mml-node="mfrac"]').length,
      };
    }
    return seen;
  }, nested);
  const fine = { refused: 1, later: 1 };
  assert.deepEqual(outcomes, { subscripts: fine, deeper: fine, groups: fine, brackets: fine });
});

test('punctuation touching a formula stays with it in built texts too', async () => {
  const [text] = course.typeset(['<p>Sei \\(x\\). Dann (\\(y\\)) und \\(z\\)-Achse.</p>']).typeset;
  const runs = [...text.matchAll(/<span class="formula-run">/g)].length;
  assert.equal(runs, 3);
  assert.match(text, /<\/mjx-container>\.<\/span> Dann/);
});

test('a formula that cannot be typeset stops the build with its TeX', () => {
  assert.throws(() => course.typeset(['<p>\\(\\left( x\\)</p>']), /cannot typeset \\left\( x/);
});
