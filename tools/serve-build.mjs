// Serves the built site from build/ on a local address, resolving request paths as the
// desktop host does (the path, the path plus ".html", plus "/index.html"), so that
// "/visualisierungen/kap1" opens in a plain browser as in the window. The browser tests
// serve it from a sub-folder, so the pages must find their files through relative links
// alone. Run directly (`npm run preview`), it serves the site at the root.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const BUILD = fileURLToPath(new URL('../build/', import.meta.url));

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.txt': 'text/plain',
};

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

async function resolveFile(relative) {
  const base = normalize(join(BUILD, relative));
  if (base !== BUILD.slice(0, -1) && !base.startsWith(BUILD)) return null;
  for (const candidate of [base, `${base}.html`, join(base, 'index.html')]) {
    if (await isFile(candidate)) return candidate;
  }
  return null;
}

/** The request's path with its escapes decoded; null for a malformed escape such as "%E0%A4%A". */
function decodedPath(url) {
  try {
    return decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return null;
  }
}

/** Starts the server; `url` is the address of the site's folder, ending in "/". */
export async function serveBuild(folder = '/lernen/zahlenhain/', port = 0) {
  const server = createServer(async (request, response) => {
    const path = decodedPath(request.url);
    const file = path?.startsWith(folder)
      ? await resolveFile(path.slice(folder.length).replace(/\/$/, ''))
      : null;
    if (!file) {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found');
      return;
    }
    const type = TYPES[extname(file)] ?? 'application/octet-stream';
    response
      .writeHead(200, { 'content-type': type, 'cache-control': 'no-store' })
      .end(await readFile(file));
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}${folder}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const port = Number(process.argv[2] ?? 4173);
  const { url } = await serveBuild('/', port);
  console.log(`Serving build/ at ${url} (Ctrl+C stops)`);
}
