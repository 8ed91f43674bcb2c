// Shared set-up of the widget checks on a built chapter page: one site and one Chromium for
// the test file, chapter pages opened in light or dark, readouts, and screenshots on request.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { useBuiltSite } from './built-site.mjs';

/** Registers the file's before/after hooks and returns helpers for the chapter's page. */
export function chapterWidgets(chapter) {
  const site = useBuiltSite();

  const readoutOf = (topic) => `#${topic} .widget > div.readout`;

  return {
    /** The chapter page, hydrated, with every script error collected. */
    async open(colorScheme = 'light') {
      const opened = await site.newPage({ viewport: { width: 1280, height: 900 }, colorScheme });
      await opened.page.goto(site.url + 'visualisierungen/' + chapter, {
        waitUntil: 'networkidle',
      });
      return opened;
    },
    readout: (page, topic) => page.locator(readoutOf(topic)).innerHTML(),
    /** The topic's widget, scrolled into view once its first render has written the readout. */
    async shown(page, topic) {
      const root = page.locator(`#${topic} .widget`);
      await root.scrollIntoViewIfNeeded();
      await page.waitForFunction(
        (sel) => document.querySelector(sel)?.innerHTML !== '',
        readoutOf(topic),
      );
      return root;
    },
    /** Photographs each topic's widget in light and dark into `dir` as <topic>-<scheme>.png. */
    async photograph(topics, dir) {
      mkdirSync(dir, { recursive: true });
      for (const scheme of ['light', 'dark']) {
        const { context, page } = await this.open(scheme);
        for (const topic of topics) {
          const root = await this.shown(page, topic);
          await root.screenshot({ path: join(dir, `${topic}-${scheme}.png`) });
        }
        await context.close();
      }
    },
  };
}
