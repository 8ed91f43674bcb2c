import { describe, expect, it } from 'vitest';
import { FakeIndexedDB } from './testing/fake-indexeddb';
import { FakePrivateRoot } from './testing/fake-private-fs';
import { WebFileStorage } from './web-file-storage';

const PDF = new Uint8Array([0x25, 0x50, 0x44, 0x46, 0x2d, 1, 2, 3]);

function web(withRoot = true) {
  const root = new FakePrivateRoot();
  const idb = new FakeIndexedDB();
  const storage = new WebFileStorage({
    privateRoot: async () => (withRoot ? (root as unknown as FileSystemDirectoryHandle) : null),
    indexedDB: () => idb as unknown as IDBFactory,
    persist: () => undefined,
  });
  return { root, idb, storage };
}

describe('webFileStorage', () => {
  it('keeps a file in the private file system and removes it again', async () => {
    const { root, idb, storage } = web();
    await storage.saveFile('skript.pdf', PDF);
    expect(root.files.get('skript.pdf')).toEqual(PDF);
    expect(idb.file('skript.pdf')).toBeUndefined();
    expect(await storage.readFile('skript.pdf')).toEqual(PDF);
    await storage.removeFile('skript.pdf');
    expect(await storage.readFile('skript.pdf')).toBeNull();
  });

  it('uses IndexedDB when there is no private file system', async () => {
    const { idb, storage } = web(false);
    await storage.saveFile('uebungen-et.pdf', PDF);
    expect(idb.file('uebungen-et.pdf')).toEqual(PDF);
    expect(await storage.readFile('uebungen-et.pdf')).toEqual(PDF);
    await storage.removeFile('uebungen-et.pdf');
    expect(idb.file('uebungen-et.pdf')).toBeUndefined();
  });

  it('a failed private write leaves no empty file that would hide the IndexedDB copy', async () => {
    const { root, idb, storage } = web();
    root.failWrites = true;
    await storage.saveFile('skript.pdf', PDF);
    expect(root.files.has('skript.pdf')).toBe(false);
    expect(idb.file('skript.pdf')).toEqual(PDF);
    expect(await storage.readFile('skript.pdf')).toEqual(PDF);
  });

  it('rejects a save only when IndexedDB fails too', async () => {
    const { idb, storage } = web(false);
    idb.failWrites = true;
    await expect(storage.saveFile('skript.pdf', PDF)).rejects.toBeTruthy();
    idb.failOpen = true;
    await expect(storage.saveFile('skript.pdf', PDF)).rejects.toBeTruthy();
  });

  it('answers null when nothing is stored or IndexedDB cannot be opened', async () => {
    const { idb, storage } = web();
    expect(await storage.readFile('skript.pdf')).toBeNull();
    idb.failOpen = true;
    expect(await storage.readFile('skript.pdf')).toBeNull();
    await expect(storage.removeFile('skript.pdf')).resolves.toBeUndefined();
  });

  it.each(['../skript.pdf', 'dokumente/skript.pdf', 'andere.pdf', ''])(
    'refuses the name %j',
    async (name) => {
      const { root, idb, storage } = web();
      await expect(storage.saveFile(name, PDF)).rejects.toThrow(/not a document storage name/);
      expect(await storage.readFile(name)).toBeNull();
      expect(root.files.size).toBe(0);
      expect(idb.databases.size).toBe(0);
    },
  );
});
