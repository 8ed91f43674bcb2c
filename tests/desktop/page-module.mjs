// Bundles one front-end module as a script that the real window can run through WebDriver,
// so a test drives the shipped code itself (not a copy) against the host's bridge.
import { fileURLToPath } from 'node:url';
import { build } from 'vite';

const root = fileURLToPath(new URL('../../', import.meta.url));

/** Script text that defines `globalName` as the module's exports. */
export async function pageModuleScript(entry, globalName) {
  const result = await build({
    configFile: false,
    root,
    logLevel: 'silent',
    build: {
      write: false,
      minify: false,
      // A single script: the module's lazily loaded parts come along inline.
      lib: { entry: `${root}${entry}`, formats: ['iife'], name: globalName },
    },
  });
  return (Array.isArray(result) ? result[0] : result).output[0].code;
}
