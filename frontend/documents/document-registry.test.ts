import { describe, expect, it, vi } from 'vitest';
import type { FileStorage } from '$lib/shell/file-storage';
import type { DocumentId } from './document-descriptors';
import {
  DocumentRegistry,
  MAX_DOCUMENT_BYTES,
  READ_FAILED,
  REMOVE_FAILED,
  SAVE_FAILED,
} from './document-registry.svelte';
import type { ImportResult } from './edition-check';

/** Files in memory; each kind of failure can be switched on. */
class FakeStorage implements FileStorage {
  readonly kind = 'web' as const;
  readonly files = new Map<string, Uint8Array>();
  failSave = false;
  failRead = false;
  /** removeFile answers but leaves the file, as a host that refused the removal would. */
  keepOnRemove = false;
  readonly reads: string[] = [];

  pickFile = async () => null;
  async saveFile(name: string, bytes: Uint8Array) {
    if (this.failSave) throw new Error('quota exceeded');
    this.files.set(name, bytes.slice());
  }
  async readFile(name: string) {
    this.reads.push(name);
    if (this.failRead) throw new Error('unreadable');
    return this.files.get(name)?.slice() ?? null;
  }
  async removeFile(name: string) {
    if (!this.keepOnRemove) this.files.delete(name);
  }
}

const bytesOf = (...values: number[]) => Uint8Array.from(values);
const fileOf = (bytes: Uint8Array) => new Blob([bytes as BlobPart]);
const passes = async (): Promise<ImportResult> => ({ ok: true });

function setup(check: (id: DocumentId, bytes: Uint8Array) => Promise<ImportResult> = passes) {
  const storage = new FakeStorage();
  const forgotten: DocumentId[] = [];
  const registry = new DocumentRegistry({
    storage: () => storage,
    check: vi.fn(check),
    forget: (id) => forgotten.push(id),
  });
  return { storage, forgotten, registry };
}

/** A registry whose script is in place with the bytes 1, 2, 3. */
async function withScript(check?: (id: DocumentId, bytes: Uint8Array) => Promise<ImportResult>) {
  const context = setup(check);
  context.storage.files.set('skript.pdf', bytesOf(1, 2, 3));
  await context.registry.init();
  context.forgotten.length = 0;
  return context;
}

describe('documentRegistry.init', () => {
  it('looks up the stored files in order, once, also while the first lookup still runs', async () => {
    const { storage, registry } = setup();
    storage.files.set('uebungen-et.pdf', bytesOf(9));
    expect(registry.state).toEqual({ skript: 'prüft', et: 'prüft' });
    const first = registry.init();
    const second = registry.init();
    await Promise.all([first, second]);
    await registry.init();
    expect(storage.reads).toEqual(['skript.pdf', 'uebungen-et.pdf']);
    expect(registry.state).toEqual({ skript: 'fehlt', et: 'bereit' });
    expect(registry.started).toBe(true);
    expect([...registry.data.keys()]).toEqual(['et']);
  });

  it('treats a storage that fails to read as no file', async () => {
    const { storage, registry } = setup();
    storage.failRead = true;
    await registry.init();
    expect(registry.state).toEqual({ skript: 'fehlt', et: 'fehlt' });
  });
});

describe('documentRegistry.bytes', () => {
  it('hands out a fresh copy each time, so a copy given away leaves the bytes usable', async () => {
    const { registry } = await withScript();
    const copy = registry.bytes('skript')!;
    copy.fill(0);
    expect(registry.bytes('skript')).toEqual(bytesOf(1, 2, 3));
    expect(registry.bytes('et')).toBeNull();
  });
});

describe('documentRegistry.importFile', () => {
  it('stores a checked file, forgets what was rendered from the old one and turns ready', async () => {
    const { storage, forgotten, registry } = await withScript(async () => ({
      ok: true,
      note: 'Die Datei wurde verändert gespeichert, der Inhalt passt aber.',
    }));
    const result = await registry.importFile('skript', fileOf(bytesOf(4, 5)));
    expect(result).toEqual({
      ok: true,
      note: 'Die Datei wurde verändert gespeichert, der Inhalt passt aber.',
    });
    expect(storage.files.get('skript.pdf')).toEqual(bytesOf(4, 5));
    expect(registry.bytes('skript')).toEqual(bytesOf(4, 5));
    expect(forgotten).toEqual(['skript']);
    expect(registry.state.skript).toBe('bereit');
  });

  const unreadable = new Blob();
  unreadable.arrayBuffer = () => Promise.reject(new DOMException('gone', 'NotReadableError'));

  it.each<
    [string, (context: Awaited<ReturnType<typeof withScript>>) => Promise<ImportResult>, string]
  >([
    [
      'a file that cannot be read',
      ({ registry }) => registry.importFile('skript', unreadable),
      READ_FAILED,
    ],
    [
      'a file the check refuses',
      ({ registry }) => registry.importFile('skript', fileOf(bytesOf(7))),
      'Das ist keine lesbare PDF-Datei.',
    ],
    [
      'a storage that cannot take the file',
      ({ storage, registry }) => {
        storage.failSave = true;
        return registry.importFile('skript', fileOf(bytesOf(6)));
      },
      SAVE_FAILED,
    ],
  ])('keeps the previous document on %s', async (_, run, reason) => {
    const context = await withScript(async (_id, bytes) =>
      bytes[0] === 7 ? { ok: false, reason: 'Das ist keine lesbare PDF-Datei.' } : { ok: true },
    );
    expect(await run(context)).toEqual({ ok: false, reason });
    expect(context.registry.state.skript).toBe('bereit');
    expect(context.registry.bytes('skript')).toEqual(bytesOf(1, 2, 3));
    expect(context.storage.files.get('skript.pdf')).toEqual(bytesOf(1, 2, 3));
    expect(context.forgotten).toEqual([]);
  });

  it('refuses a file above the size limit before reading it', async () => {
    const { registry } = setup();
    const huge = { size: MAX_DOCUMENT_BYTES + 1, arrayBuffer: vi.fn() } as unknown as Blob;
    expect(await registry.importFile('et', huge)).toEqual({
      ok: false,
      reason: 'Diese Datei ist mit 151 MB zu groß. Es werden nur Dateien bis 150 MB geöffnet.',
    });
    expect(huge.arrayBuffer).not.toHaveBeenCalled();
    expect(registry.state.et).toBe('prüft');
  });

  it('runs two imports of one document one after the other, the later one winning', async () => {
    let release!: () => void;
    const gate = new Promise<void>((resolve) => (release = resolve));
    const { storage, registry } = setup(async (_id, bytes) => {
      if (bytes[0] === 1) await gate;
      return { ok: true };
    });
    const slow = registry.importFile('et', fileOf(bytesOf(1)));
    const fast = registry.importFile('et', fileOf(bytesOf(2)));
    release();
    await Promise.all([slow, fast]);
    expect(storage.files.get('uebungen-et.pdf')).toEqual(bytesOf(2));
    expect(registry.bytes('et')).toEqual(bytesOf(2));
  });
});

describe('documentRegistry.remove', () => {
  it('deletes the stored file and forgets the document', async () => {
    const { storage, forgotten, registry } = await withScript();
    expect(await registry.remove('skript')).toEqual({ ok: true });
    expect(storage.files.has('skript.pdf')).toBe(false);
    expect(registry.state.skript).toBe('fehlt');
    expect(registry.bytes('skript')).toBeNull();
    expect(forgotten).toEqual(['skript']);
  });

  it('reports a file that is still stored afterwards and keeps it ready', async () => {
    const { storage, forgotten, registry } = await withScript();
    storage.keepOnRemove = true;
    expect(await registry.remove('skript')).toEqual({ ok: false, reason: REMOVE_FAILED });
    expect(registry.state.skript).toBe('bereit');
    expect(registry.bytes('skript')).toEqual(bytesOf(1, 2, 3));
    expect(forgotten).toEqual([]);
  });
});

describe('documentRegistry.blobUrl', () => {
  it('makes an object address of the bytes as a PDF, none without a document', async () => {
    const { registry } = await withScript();
    const created = vi.spyOn(URL, 'createObjectURL').mockReturnValue('blob:x');
    expect(registry.blobUrl('skript')).toBe('blob:x');
    const blob = created.mock.calls[0][0] as Blob;
    expect(blob.type).toBe('application/pdf');
    expect(new Uint8Array(await blob.arrayBuffer())).toEqual(bytesOf(1, 2, 3));
    expect(registry.blobUrl('et')).toBeNull();
    // A later address shares the Blob; a new file gets a Blob of its own.
    registry.blobUrl('skript');
    expect(created.mock.calls[1][0]).toBe(blob);
    await registry.importFile('skript', fileOf(bytesOf(8)));
    registry.blobUrl('skript');
    expect(new Uint8Array(await (created.mock.calls[2][0] as Blob).arrayBuffer())).toEqual(
      bytesOf(8),
    );
    created.mockRestore();
  });
});
