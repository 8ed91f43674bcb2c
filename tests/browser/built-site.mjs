// One served build and one Chromium per test file, shared by its tests, and fresh pages
// that collect every script error, so each file only says how it opens its pages.
import { after, before } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { skipFirstRunSetup } from './first-run.mjs';
import { serveBuild } from '../../tools/serve-build.mjs';

/** Registers the file's before/after hooks; the returned handle is live once they have run. */
export function useBuiltSite() {
  let site;
  let browser;
  before(async () => {
    site = await serveBuild();
    browser = await launchChromium();
  });
  after(async () => {
    await browser?.close();
    await site?.close();
  });

  return {
    /** The address of the site's folder, ending in "/". */
    get url() {
      return site.url;
    },
    /**
     * A page in a context of its own, not yet navigated, with every script error collected.
     * The first-run setup counts as finished unless `firstRun` is true.
     */
    async newPage({ firstRun = false, ...contextOptions } = {}) {
      const context = await browser.newContext(contextOptions);
      if (!firstRun) await skipFirstRunSetup(context);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      return { context, page, errors };
    },
  };
}
