import { afterEach, describe, expect, it, vi } from 'vitest';
import { pdfJsAssets } from './pdfjs-assets';

/** A worker whose script announces itself, or fails to load, when the test says so. */
class ScriptedWorker extends EventTarget {
  static last: ScriptedWorker;
  terminated = false;
  constructor(
    readonly src: string,
    readonly options: WorkerOptions,
  ) {
    super();
    ScriptedWorker.last = this;
  }
  terminate() {
    this.terminated = true;
  }
}

afterEach(() => vi.unstubAllGlobals());

describe('pdfJsAssets.worker', () => {
  it('starts a module worker and hands it over once its script has announced itself', async () => {
    vi.stubGlobal('Worker', ScriptedWorker);
    let started: Worker | null = null;
    const starting = pdfJsAssets.worker('/assets/pdf.worker.mjs').then((w) => (started = w));
    const worker = ScriptedWorker.last;
    expect(worker.options.type).toBe('module');
    await Promise.resolve();
    expect(started).toBeNull();
    worker.dispatchEvent(new MessageEvent('message', { data: { action: 'ready' } }));
    expect(await starting).toBe(worker);
    expect(worker.terminated).toBe(false);
  });

  it('fails, instead of leaving every opening waiting, when the script cannot load', async () => {
    vi.stubGlobal('Worker', ScriptedWorker);
    const starting = pdfJsAssets.worker('/assets/missing.mjs');
    ScriptedWorker.last.dispatchEvent(new Event('error'));
    await expect(starting).rejects.toThrow();
    expect(ScriptedWorker.last.terminated).toBe(true);
  });
});
