import { describe, expect, it } from 'vitest';
import { DesktopFileStorage } from './desktop-file-storage';
import { FakeHostBridge } from './testing/fake-host-bridge';
import { memoryWebStorage } from './testing/memory-web-storage';

const PDF = new Uint8Array([0x25, 0x50, 0x44, 0x46, 9, 8, 7]);

function desktop(bridge: FakeHostBridge | null = new FakeHostBridge()) {
  const { idb, web } = memoryWebStorage();
  return { bridge, idb, web, storage: new DesktopFileStorage(() => bridge ?? undefined, web) };
}

describe('desktopFileStorage', () => {
  it('creates "dokumente" and writes the raw bytes with percent-encoded path and base 14', async () => {
    const { bridge, idb, storage } = desktop();
    await storage.saveFile('skript.pdf', PDF);
    expect(bridge!.commands()).toEqual(['plugin:fs|mkdir', 'plugin:fs|write_file']);
    expect(bridge!.calls[0].args).toEqual({
      path: 'dokumente',
      options: { baseDir: 14, recursive: true },
    });
    const write = bridge!.calls[1];
    expect(write.args).toBe(PDF);
    expect(write.headers).toEqual({ path: 'dokumente%2Fskript.pdf', options: '{"baseDir":14}' });
    expect(bridge!.files.get('dokumente/skript.pdf')).toEqual(PDF);
    expect(idb.databases.size).toBe(0);
    expect(await storage.readFile('skript.pdf')).toEqual(PDF);
  });

  it.each([
    ['mkdir', 'plugin:fs|mkdir'],
    ['write_file', 'plugin:fs|write_file'],
  ])(
    'falls back to the web view storage when %s fails, leaving no stale or partial file',
    async (_c, command) => {
      const { bridge, idb, storage } = desktop();
      bridge!.files.set('dokumente/skript.pdf', new Uint8Array([1]));
      bridge!.fail.add(command);
      await storage.saveFile('skript.pdf', PDF);
      expect(idb.file('skript.pdf')).toEqual(PDF);
      expect(bridge!.files.has('dokumente/skript.pdf')).toBe(false);
      bridge!.fail.clear();
      expect(await storage.readFile('skript.pdf')).toEqual(PDF);
    },
  );

  it('reads a copy that an earlier fallback put into the web view storage', async () => {
    const { web, bridge, storage } = desktop();
    await web.saveFile('uebungen-et.pdf', PDF);
    expect(await storage.readFile('uebungen-et.pdf')).toEqual(PDF);
    expect(bridge!.commands()).toEqual(['plugin:fs|exists']);
  });

  it('turns an array of byte values from read_file into bytes', async () => {
    const { bridge, storage } = desktop();
    bridge!.files.set('dokumente/skript.pdf', PDF);
    bridge!.answerArrays = true;
    expect(await storage.readFile('skript.pdf')).toEqual(PDF);
  });

  it('removes the file from the folder and the fallback copy', async () => {
    const { bridge, web, storage } = desktop();
    bridge!.files.set('dokumente/skript.pdf', PDF);
    await web.saveFile('skript.pdf', PDF);
    await storage.removeFile('skript.pdf');
    expect(bridge!.files.size).toBe(0);
    expect(await web.readFile('skript.pdf')).toBeNull();
    expect(await storage.readFile('skript.pdf')).toBeNull();
  });

  it('works from the web view storage alone when the bridge is gone', async () => {
    const { idb, storage } = desktop(null);
    await storage.saveFile('skript.pdf', PDF);
    expect(idb.file('skript.pdf')).toEqual(PDF);
    expect(await storage.readFile('skript.pdf')).toEqual(PDF);
    await storage.removeFile('skript.pdf');
    expect(idb.file('skript.pdf')).toBeUndefined();
  });

  it('never sends a command for a name that is not a document storage name', async () => {
    const { bridge, storage } = desktop();
    await expect(storage.saveFile('../../.bashrc', PDF)).rejects.toThrow();
    expect(await storage.readFile('../../.bashrc')).toBeNull();
    await storage.removeFile('../../.bashrc');
    expect(bridge!.calls).toEqual([]);
  });
});
