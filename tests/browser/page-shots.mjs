// Screenshots of a page in its states, light and dark, on a desktop and a phone width, for
// looking at what a student sees. Taken only on request (a folder in an environment variable).
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

const VIEWPORTS = [
  ['desktop', { width: 1280, height: 900 }],
  ['phone', { width: 390, height: 844 }],
];

/** `states` maps a name to what brings the freshly opened page into that state. */
export async function photographPages(site, dir, path, states) {
  mkdirSync(dir, { recursive: true });
  for (const colorScheme of ['light', 'dark']) {
    for (const [device, viewport] of VIEWPORTS) {
      for (const [state, reach] of Object.entries(states)) {
        const { context, page } = await site.newPage({ viewport, colorScheme });
        await page.goto(site.url + path, { waitUntil: 'networkidle' });
        await reach(page);
        // typesetting settles shortly after the content is in
        await page.waitForTimeout(800);
        await page.screenshot({
          path: join(dir, `${path}-${state}-${colorScheme}-${device}.png`),
          fullPage: true,
        });
        await context.close();
      }
    }
  }
}
