// Loads the visualisation engine into a page of its own: the modules are bundled with rolldown
// into one script that sets `window.viz`, and the page defines the design tokens inline, so the
// engine's tests do not depend on the app shell.
import { readFileSync, mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { rolldown } from 'rolldown';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

let bundled = null;

/** The engine as one IIFE script text (built once per process). */
export async function engineScript() {
  if (bundled) return bundled;
  const dir = mkdtempSync(join(tmpdir(), 'viz-bundle-'));
  try {
    const entry = join(dir, 'entry.ts');
    writeFileSync(entry, `export * from ${JSON.stringify(join(root, 'frontend/viz/index.ts'))};\n`);
    const build = await rolldown({
      input: entry,
      logLevel: 'silent',
      resolve: { alias: { $lib: join(root, 'frontend') } },
    });
    const { output } = await build.generate({ format: 'iife', name: 'viz' });
    await build.close();
    bundled = output[0].code;
    return bundled;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Light values by default, dark under the dark scheme unless data-theme says light, and dark
// whenever data-theme says dark: the same switching the app's style sheet does.
const light =
  '--paper:#f7f9f6;--panel:#ffffff;--grid:#e1e8ef;--axis:#8796a6;--fg:#17202b;--muted:#586577;--line:#cdd6e0;--ink:#1e44a6;--red:#c7392d;--green:#17784a;--violet:#7b3fb2;--marker:#ffe14a;--marker-soft:#ffe14a8c;--ink-soft:#1e44a621;--red-soft:#c7392d26;--green-soft:#17784a24;--lattice:#1e44a638;--f-mono:monospace;';
const dark =
  '--paper:#0e151c;--panel:#151f29;--grid:#1e2b37;--axis:#5e7183;--fg:#e3e9ef;--muted:#94a4b5;--line:#2a3947;--ink:#8aabff;--red:#ff8573;--green:#5fd89c;--violet:#c79eff;--marker:#edcb43;--marker-soft:#edcb4342;--ink-soft:#8aabff29;--red-soft:#ff85732e;--green-soft:#5fd89c29;--lattice:#8aabff40;';
export const tokenCss = `:root{${light}} @media (prefers-color-scheme: dark){:root:not([data-theme='light']){${dark}}} :root[data-theme='dark']{${dark}} body{margin:0;background:var(--paper)}`;

export const frameCss = readFileSync(join(root, 'frontend/viz/widget-frame.css'), 'utf8');

/** Opens a page with the tokens, the widget frame styles, `body` markup and `window.viz`. */
export async function openVizPage(context, body) {
  const page = await context.newPage();
  await page.setContent(
    `<!doctype html><html lang="de"><head><style>${tokenCss}${frameCss}</style></head><body>${body}</body></html>`,
  );
  await page.addScriptTag({ content: await engineScript() });
  return page;
}
