import { afterEach, describe, expect, it, vi } from 'vitest';
import type { MobileFilesystem, MobileShell } from './capacitor-binding';
import { CapacitorFileStorage } from './capacitor-file-storage';
import { memoryWebStorage } from './testing/memory-web-storage';

/** The shell's Data directory in memory, holding base64 text as the plug-in does. */
function mobile(options: { fetchable?: boolean; failWrite?: boolean } = {}) {
  const files = new Map<string, string>();
  const deleted: string[] = [];
  const filesystem: MobileFilesystem = {
    async writeFile({ path, data }) {
      files.set(path, options.failWrite ? '' : data);
      if (options.failWrite) throw new Error('disk full');
    },
    async stat({ path }) {
      if (!files.has(path)) throw new Error('File does not exist');
    },
    async getUri({ path }) {
      return { uri: `file:///data/${path}` };
    },
    async readFile({ path }) {
      return { data: files.get(path)! };
    },
    async deleteFile({ path }) {
      deleted.push(path);
      files.delete(path);
    },
  };
  const shell: MobileShell = {
    filesystem,
    convertFileSrc: (uri) => uri.replace('file://', 'https://localhost/_f'),
  };
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string) => {
      const text = files.get(url.replace('https://localhost/_f/data/', ''));
      if (!options.fetchable || text === undefined) return new Response(null, { status: 404 });
      return new Response(Uint8Array.from(atob(text), (c) => c.charCodeAt(0)));
    }),
  );
  const { idb, web } = memoryWebStorage();
  return { files, deleted, idb, web, storage: new CapacitorFileStorage(web, async () => shell) };
}

const bytesOf = (n: number) => Uint8Array.from({ length: n }, (_, i) => (i * 31 + 7) % 256);

afterEach(() => vi.unstubAllGlobals());

describe('capacitorFileStorage', () => {
  it.each([32768, 32769, 0, 5])('%i bytes survive save and read through base64', async (n) => {
    const { files, storage } = mobile();
    await storage.saveFile('skript.pdf', bytesOf(n));
    expect(files.has('dokumente/skript.pdf')).toBe(true);
    expect(await storage.readFile('skript.pdf')).toEqual(bytesOf(n));
  });

  it('prefers fetching the file address over the base64 read', async () => {
    const { storage } = mobile({ fetchable: true });
    await storage.saveFile('uebungen-et.pdf', bytesOf(100));
    expect(await storage.readFile('uebungen-et.pdf')).toEqual(bytesOf(100));
    expect(fetch).toHaveBeenCalledWith('https://localhost/_f/data/dokumente/uebungen-et.pdf');
  });

  it('a failed write removes the partial file and keeps the bytes in the web view storage', async () => {
    const { files, deleted, idb, storage } = mobile({ failWrite: true });
    await storage.saveFile('skript.pdf', bytesOf(10));
    expect(deleted).toEqual(['dokumente/skript.pdf']);
    expect(files.size).toBe(0);
    expect(idb.file('skript.pdf')).toEqual(bytesOf(10));
    expect(await storage.readFile('skript.pdf')).toEqual(bytesOf(10));
  });

  it('reads and removes the fallback copy when the Data directory has none', async () => {
    const { web, storage } = mobile();
    await web.saveFile('skript.pdf', bytesOf(3));
    expect(await storage.readFile('skript.pdf')).toEqual(bytesOf(3));
    await storage.removeFile('skript.pdf');
    expect(await web.readFile('skript.pdf')).toBeNull();
  });

  it('falls back entirely when the shell cannot be loaded', async () => {
    const { web } = memoryWebStorage();
    const storage = new CapacitorFileStorage(web, async () => {
      throw new Error('no plug-in');
    });
    await storage.saveFile('skript.pdf', bytesOf(4));
    expect(await storage.readFile('skript.pdf')).toEqual(bytesOf(4));
  });
});
