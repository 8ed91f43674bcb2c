// Typesets fragments of course HTML with the same MathJax build and delimiters the app uses
// and reports every fragment that produced a MathJax error node.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './chromium.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const texSvg = join(root, 'node_modules/mathjax/es5/tex-svg.js');

/**
 * @param {{ label: string, html: string }[]} fragments
 * @returns {Promise<{ label: string, errors: string[] }[]>} fragments that failed
 */
export async function findTypesetErrors(fragments) {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setContent(
      '<!doctype html><html lang="de"><body><div id="host"></div></body></html>',
    );
    await page.evaluate(() => {
      window.MathJax = {
        // Without noundefined an unknown control word becomes an error node instead of red text;
        // without require and autoload, as in the app, a word from an extension is unknown too.
        tex: {
          inlineMath: [['\\(', '\\)']],
          displayMath: [['\\[', '\\]']],
          processEscapes: false,
          packages: { '[-]': ['noundefined', 'require', 'autoload'] },
        },
        svg: { fontCache: 'global' },
        options: { enableMenu: false },
        startup: { typeset: false },
      };
    });
    await page.addScriptTag({ content: readFileSync(texSvg, 'utf8') });
    await page.waitForFunction(() => window.MathJax?.startup?.promise);
    await page.evaluate(() => window.MathJax.startup.promise);
    return await page.evaluate(async (items) => {
      const host = document.getElementById('host');
      const failed = [];
      for (const item of items) {
        host.innerHTML = item.html;
        await window.MathJax.typesetPromise([host]);
        const errors = [...host.querySelectorAll('mjx-merror, [data-mjx-error]')].map(
          (node) => node.getAttribute('data-mjx-error') || node.textContent || 'error',
        );
        const texLeft = /\\\(|\\\[/.test(host.textContent ?? '');
        if (errors.length || texLeft)
          failed.push({
            label: item.label,
            errors: texLeft ? [...errors, 'TeX left untypeset'] : errors,
          });
        window.MathJax.typesetClear([host]);
      }
      return failed;
    }, fragments);
  } finally {
    await browser.close();
  }
}
