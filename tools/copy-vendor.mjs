// Copies the third-party browser libraries the pages load at run time into the build,
// so they are served from the app's own files (and end up in the embedded table).
import { cpSync, mkdirSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const modules = join(root, 'node_modules');
const build = join(root, 'build');

const mathjax = join(build, 'vendor', 'mathjax');
rmSync(mathjax, { recursive: true, force: true });
mkdirSync(mathjax, { recursive: true });
cpSync(join(modules, 'mathjax/es5/tex-svg.js'), join(mathjax, 'tex-svg.js'));
// tex-svg autoloads the TeX extensions it does not bundle from input/tex/extensions.
cpSync(join(modules, 'mathjax/es5/input/tex/extensions'), join(mathjax, 'input/tex/extensions'), {
  recursive: true,
});

// PDF.js finds its standard fonts and image decoders in these folders at run time; the library
// and its worker are bundled as assets. The scripting sandbox (quickjs) is never enabled.
const pdfjs = join(build, 'vendor', 'pdfjs');
rmSync(pdfjs, { recursive: true, force: true });
for (const folder of ['standard_fonts', 'wasm']) {
  cpSync(join(modules, 'pdfjs-dist', folder), join(pdfjs, folder), {
    recursive: true,
    filter: (source) => !/quickjs/.test(source),
  });
}
