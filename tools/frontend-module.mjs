// Loads a TypeScript module of the front end in Node through Vite's module runner, without the
// app's plugins but with the `$lib` alias the app's modules import each other by.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';

export const frontendRoot = join(dirname(fileURLToPath(import.meta.url)), '..', 'frontend');

/**
 * The module at `path` (relative to `frontend/`).
 * @param {string} path
 * @returns {Promise<any>}
 */
export async function loadFrontendModule(path) {
  const { module } = await runnerImport(join(frontendRoot, path), {
    configFile: false,
    logLevel: 'silent',
    resolve: { alias: { $lib: frontendRoot } },
  });
  return module;
}
