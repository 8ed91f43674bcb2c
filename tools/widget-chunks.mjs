// A build step that checks how the widgets are split into chunks and prints each chapter's
// widget chunk: a chapter's widgets (and their maths modules) travel in a chunk that only that
// chapter's page loads, never in the app's entry or together with another chapter's widgets.
import { brotliCompressSync, gzipSync } from 'node:zlib';

const WIDGET_MODULE = /\/viz\/widgets\/(kap\d)\//;

/** @param {number} n */
const kB = (n) => `${(n / 1024).toFixed(1)} kB`.padStart(9);

/** The chapters whose widget modules a chunk holds, and how many widget components. */
/** @param {import('rolldown').OutputChunk} chunk */
function widgetContent(chunk) {
  /** @type {Set<string>} */
  const chapters = new Set();
  let widgets = 0;
  for (const id of chunk.moduleIds) {
    const chapter = WIDGET_MODULE.exec(id)?.[1];
    if (!chapter) continue;
    chapters.add(chapter);
    if (id.endsWith('.svelte')) widgets++;
  }
  return { chapters: [...chapters], widgets };
}

/**
 * @typedef {object} ChapterChunk
 * @property {string} chapter
 * @property {number} widgets
 * @property {string} file
 * @property {number} raw
 * @property {number} gzip
 * @property {number} brotli
 * @property {string[]} shared the chunks it imports (engine and runtime, shared with other pages)
 */

/**
 * Problems of the split, and one table row per chapter chunk (in chapter order).
 * @param {import('rolldown').OutputBundle} bundle
 * @returns {{ problems: string[], rows: ChapterChunk[] }}
 */
export function widgetChunkReport(bundle) {
  /** @type {string[]} */
  const problems = [];
  /** @type {ChapterChunk[]} */
  const rows = [];
  const chunks = Object.values(bundle).filter(
    /** @returns {c is import('rolldown').OutputChunk} */ (c) => c.type === 'chunk',
  );
  for (const chunk of chunks) {
    const { chapters, widgets } = widgetContent(chunk);
    if (chapters.length === 0) continue;
    if (chapters.length > 1) problems.push(`${chunk.fileName} mixes ${chapters.join(', ')}`);
    if (chunk.isEntry || !chunk.isDynamicEntry)
      problems.push(
        `${chunk.fileName} holds ${chapters.join(', ')} widgets but is not loaded on demand`,
      );
    const code = Buffer.from(chunk.code);
    rows.push({
      chapter: chapters.join('+'),
      widgets,
      file: chunk.fileName,
      raw: code.length,
      gzip: gzipSync(code, { level: 9 }).length,
      brotli: brotliCompressSync(code).length,
      shared: chunk.imports,
    });
  }
  rows.sort((a, b) => a.chapter.localeCompare(b.chapter));
  return { problems, rows };
}

/** The Vite plugin: runs on the client build, prints the table and fails on a bad split. */
/** @returns {import('vite').Plugin} */
export function widgetChunks() {
  return {
    name: 'zahlenhain-widget-chunks',
    apply: 'build',
    generateBundle(_options, bundle) {
      if (this.environment?.name !== 'client') return;
      const { problems, rows } = widgetChunkReport(bundle);
      const shared = new Set(rows.flatMap((r) => r.shared));
      const sharedSize = [...shared].reduce((n, f) => {
        const chunk = bundle[f];
        return n + (chunk?.type === 'chunk' ? Buffer.byteLength(chunk.code) : 0);
      }, 0);
      const lines = rows.map(
        (r) =>
          `  ${r.chapter}  ${String(r.widgets).padStart(2)} widgets ${kB(r.raw)} ${kB(r.gzip)} gzip ${kB(r.brotli)} brotli  ${r.file}`,
      );
      console.log(
        `\nwidget chunks per chapter (loaded with the chapter's page):\n${lines.join('\n')}\n` +
          `  plus ${shared.size} chunks they share with other pages: ${kB(sharedSize)}\n`,
      );
      if (problems.length) this.error(`widget chunks split wrongly:\n${problems.join('\n')}`);
    },
  };
}
