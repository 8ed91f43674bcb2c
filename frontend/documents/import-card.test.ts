import { afterEach, describe, expect, it, vi } from 'vitest';
import type { FileStorage } from '$lib/shell/file-storage';
import { DocumentRegistry, REMOVE_FAILED } from './document-registry.svelte';
import type { ImportResult } from './edition-check';
import { CONFIRM_MS, IMPORTED, ImportCard, PDF_ACCEPT } from './import-card.svelte';

function setup(check: () => Promise<ImportResult> = async () => ({ ok: true })) {
  const files = new Map<string, Uint8Array>();
  const storage = {
    kind: 'web',
    pickFile: vi.fn(async (): Promise<File | null> => null),
    saveFile: async (name: string, bytes: Uint8Array) => void files.set(name, bytes),
    readFile: async (name: string) => files.get(name) ?? null,
    removeFile: vi.fn(async (name: string) => void files.delete(name)),
  } satisfies FileStorage;
  const checked = vi.fn(check);
  const registry = new DocumentRegistry({
    storage: () => storage,
    check: checked,
    forget: () => {},
  });
  const onimported = vi.fn();
  const card = new ImportCard('et', registry, () => storage, onimported);
  return { files, storage, registry, card, onimported, checked };
}

const pdf = () => new File([Uint8Array.of(37, 80, 68, 70)], 'et.pdf', { type: 'application/pdf' });

afterEach(() => vi.useRealTimers());

describe('ImportCard', () => {
  it('imports a picked file, says so and tells the embedding view', async () => {
    const { storage, card, onimported, registry } = setup();
    storage.pickFile.mockResolvedValue(pdf());
    await card.choose();
    expect(storage.pickFile).toHaveBeenCalledWith(PDF_ACCEPT);
    expect(card.success).toBe(IMPORTED);
    expect(card.error).toBe('');
    expect(card.busy).toBe(false);
    expect(onimported).toHaveBeenCalledTimes(1);
    expect(registry.ready('et')).toBe(true);
  });

  it('does nothing when the chooser is cancelled', async () => {
    const { card, onimported } = setup();
    await card.choose();
    expect([card.success, card.error, card.busy]).toEqual(['', '', false]);
    expect(onimported).not.toHaveBeenCalled();
  });

  it('shows the check’s note, or its reason after clearing the earlier success', async () => {
    let result: ImportResult = {
      ok: true,
      note: 'Die Datei wurde verändert gespeichert, der Inhalt passt aber.',
    };
    const { card, onimported } = setup(async () => result);
    await card.take(pdf());
    expect(card.success).toBe('Die Datei wurde verändert gespeichert, der Inhalt passt aber.');
    result = { ok: false, reason: 'Das ist keine lesbare PDF-Datei.' };
    await card.take(pdf());
    expect(card.success).toBe('');
    expect(card.error).toBe('Das ist keine lesbare PDF-Datei.');
    expect(onimported).toHaveBeenCalledTimes(1);
  });

  it('ignores a second file dropped while an import runs', async () => {
    let release!: () => void;
    const { card, checked, storage } = setup(
      () => new Promise<ImportResult>((resolve) => (release = () => resolve({ ok: true }))),
    );
    const first = card.take(pdf());
    expect(card.busy).toBe(true);
    await card.take(pdf());
    await card.choose();
    await vi.waitFor(() => expect(checked).toHaveBeenCalled());
    release();
    await first;
    expect(checked).toHaveBeenCalledTimes(1);
    expect(storage.pickFile).not.toHaveBeenCalled();
  });

  it('removes only on a second click within four seconds', async () => {
    vi.useFakeTimers();
    const { card, registry, storage } = setup();
    await card.take(pdf());
    await card.removeClicked();
    expect(card.confirming).toBe(true);
    vi.advanceTimersByTime(CONFIRM_MS + 1);
    expect(card.confirming).toBe(false);
    await card.removeClicked();
    expect(storage.removeFile).not.toHaveBeenCalled();
    await card.removeClicked();
    expect(card.confirming).toBe(false);
    expect(card.success).toBe('');
    expect(registry.state.et).toBe('fehlt');
  });

  it('reports a removal that left the file in place', async () => {
    const { card, registry, storage } = setup();
    await card.take(pdf());
    storage.removeFile.mockResolvedValue(undefined);
    await card.removeClicked();
    await card.removeClicked();
    expect(card.error).toBe(REMOVE_FAILED);
    expect(registry.state.et).toBe('bereit');
  });
});
