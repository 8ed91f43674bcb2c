// The data layer sits below every other folder: it imports none of them, and no chain of
// imports anywhere in the front end leads back to where it started.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { describe, expect, it } from 'vitest';

const FRONTEND = resolve(import.meta.dirname, '..');
const SOURCE = /\.(ts|svelte)$/;
// A static import or re-export (`type` marks one that is erased when compiled), or a dynamic import.
const IMPORT =
  /\b(?:(?:import|export)\s+(type\s+)?[^;'"]*?\bfrom|(typeof\s+)?import\s*\()\s*'([^']+)'/g;
const COMMENT = /\/\*[\s\S]*?\*\/|<!--[\s\S]*?-->|(?<=^|\s)\/\/.*$/gm;
const EXTENSIONS = ['', '.ts', '.svelte.ts', '.svelte', '/index.ts'];

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === 'static' ? [] : sourceFiles(path);
    return SOURCE.test(entry.name) && !entry.name.includes('.test.') ? [path] : [];
  });
}

interface Import {
  target: string;
  /** erased when compiled, so it cannot make a cycle when the modules load */
  typeOnly: boolean;
}

/** The front-end modules a module imports; packages, `$app` and style sheets are left out. */
function importsOf(file: string): Import[] {
  const text = readFileSync(file, 'utf8').replace(COMMENT, ' ');
  return [...text.matchAll(IMPORT)].flatMap(([, typeImport, typeQuery, spec]) => {
    const base = spec.startsWith('$lib/')
      ? join(FRONTEND, spec.slice(5))
      : spec.startsWith('.')
        ? resolve(dirname(file), spec)
        : null;
    // ./$types are the router's generated types, not a module of ours
    if (base === null || spec.endsWith('/$types') || /\.(css|json|svg|png)$/.test(spec)) return [];
    const target = EXTENSIONS.map((ext) => base + ext).find((p) => SOURCE.test(p) && existsSync(p));
    if (!target) throw new Error(`${relative(FRONTEND, file)}: cannot resolve '${spec}'`);
    return [{ target, typeOnly: Boolean(typeImport || typeQuery) }];
  });
}

const graph = new Map(sourceFiles(FRONTEND).map((file) => [file, importsOf(file)]));
const folderOf = (file: string) => relative(FRONTEND, file).split('/')[0];

/** One cycle of imports that run when the modules load, as a list of paths, or null. */
function findCycle(): string[] | null {
  const done = new Set<string>();
  const path: string[] = [];
  const visit = (file: string): string[] | null => {
    const at = path.indexOf(file);
    if (at >= 0) return [...path.slice(at), file];
    if (done.has(file)) return null;
    path.push(file);
    for (const { target, typeOnly } of graph.get(file) ?? []) {
      if (typeOnly) continue;
      const cycle = visit(target);
      if (cycle) return cycle;
    }
    path.pop();
    done.add(file);
    return null;
  };
  for (const file of graph.keys()) {
    const cycle = visit(file);
    if (cycle) return cycle.map((f) => relative(FRONTEND, f));
  }
  return null;
}

describe('front-end dependencies', () => {
  it('reads the imports of the whole front end', () => {
    expect(graph.size).toBeGreaterThan(100);
    const account = graph.get(join(FRONTEND, 'account/account-store.svelte.ts'))!;
    expect(account).toContainEqual({
      target: join(FRONTEND, 'stores/store-selector.ts'),
      typeOnly: false,
    });
    expect(account).toContainEqual({
      target: join(FRONTEND, 'stores/contracts.ts'),
      typeOnly: true,
    });
  });

  it('keeps the data layer free of every other folder', () => {
    const outside = [...graph]
      .filter(([file]) => folderOf(file) === 'stores')
      .flatMap(([file, imports]) =>
        imports
          .filter(({ target }) => folderOf(target) !== 'stores')
          .map(({ target }) => `${relative(FRONTEND, file)} → ${relative(FRONTEND, target)}`),
      );
    expect(outside).toEqual([]);
  });

  it('has no import cycle', () => {
    expect(findCycle()).toBeNull();
  });
});
