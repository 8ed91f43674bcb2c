import { flushSync, mount, unmount } from 'svelte';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { DocumentRegistry } from '$lib/documents/document-registry.svelte';
import type { FileStorage } from './file-storage';

// A registry that takes any file, and a file chooser that always picks one.
const storage: FileStorage = {
  kind: 'web',
  pickFile: async () => new File(['%PDF-'], 'skript.pdf', { type: 'application/pdf' }),
  saveFile: async () => undefined,
  readFile: async () => null,
  removeFile: async () => undefined,
};
const registry = new DocumentRegistry({
  storage: () => storage,
  check: async () => ({ ok: true }),
  forget: () => undefined,
});
vi.mock('$lib/documents/lecture-documents', () => ({ documentRegistry: registry }));
vi.mock('./file-storage', () => ({ fileStorage: () => storage }));

const { default: SetupWizard } = await import('./SetupWizard.svelte');
const { setupState } = await import('./setup-state.svelte');

beforeEach(() => {
  HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) {
    this.open = true;
  };
});
afterEach(() => {
  vi.useRealTimers();
});

const button = (text: string) =>
  [...document.querySelectorAll<HTMLButtonElement>('dialog.setup button')].find(
    (b) => b.textContent?.trim() === text,
  )!;

it('leaves no timer behind when it goes away while an import is about to move it on', async () => {
  await registry.init();
  const app = mount(SetupWizard, { target: document.body });
  setupState.start();
  flushSync();
  document.querySelector<HTMLInputElement>('dialog.setup input[type="checkbox"]')!.click();
  flushSync();
  for (const step of ['Weiter', "Los geht's", 'Weiter']) {
    button(step).click();
    flushSync();
  }
  await vi.waitFor(() =>
    expect(document.querySelector('dialog.setup h2')!.textContent).toBe('Skript hinzufügen'),
  );

  vi.useFakeTimers();
  button('PDF auswählen').click();
  await vi.waitFor(() => expect(registry.ready('skript')).toBe(true));
  flushSync();
  vi.advanceTimersByTime(1);
  expect(vi.getTimerCount()).toBe(1);
  unmount(app);
  expect(vi.getTimerCount()).toBe(0);
});
