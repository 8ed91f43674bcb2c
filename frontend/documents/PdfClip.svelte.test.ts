import { flushSync, mount, unmount } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ClipRect } from '$lib/exercises/exercise-catalog';
import PdfClip from './PdfClip.svelte';

// The registry's revision and the clip drawing, as far as the clip view uses them.
const documents = vi.hoisted(() => ({
  revision: { et: 0, skript: 0 },
  renderClip: vi.fn(),
}));
vi.mock('./lecture-documents', async () => {
  const { DocumentRegistry } = await import('./document-registry.svelte');
  const registry = new DocumentRegistry({
    storage: () => {
      throw new Error('not used');
    },
    check: async () => ({ ok: true }),
    forget: () => {},
  });
  documents.revision = registry.revision;
  return { documentRegistry: registry, renderClip: documents.renderClip };
});

/** Observers that report at once: the view is on screen and its container this wide. */
let width = 600;
class Intersecting {
  constructor(private readonly report: (entries: { isIntersecting: boolean }[]) => void) {}
  observe() {
    this.report([{ isIntersecting: true }]);
  }
  disconnect() {}
}
class Resizing {
  static all: Resizing[] = [];
  constructor(private readonly report: (entries: { target: Element }[]) => void) {
    Resizing.all.push(this);
  }
  targets: Element[] = [];
  observe(target: Element) {
    this.targets.push(target);
    this.report([{ target }]);
  }
  unobserve() {}
  disconnect() {}
  fire() {
    this.report(this.targets.map((target) => ({ target })));
  }
}

const clips: ClipRect[] = [
  [6, 189.4, 64],
  [7, 771.9, 684.9],
];
let app: ReturnType<typeof mount> | undefined;

beforeEach(() => {
  vi.useFakeTimers();
  vi.stubGlobal('IntersectionObserver', Intersecting);
  vi.stubGlobal('ResizeObserver', Resizing);
  vi.spyOn(HTMLElement.prototype, 'clientWidth', 'get').mockImplementation(() => width);
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue({
    drawImage: () => {},
  } as unknown as CanvasRenderingContext2D);
  documents.renderClip.mockReset().mockResolvedValue(undefined);
  width = 600;
});

afterEach(() => {
  if (app) unmount(app);
  app = undefined;
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

async function settle() {
  await vi.advanceTimersByTimeAsync(100);
  flushSync();
}

describe('PdfClip', () => {
  it('draws every rectangle once it is near the screen, named by its printed page', async () => {
    app = mount(PdfClip, { target: document.body, props: { clips, label: 'Aufgabe 1.5 g)' } });
    flushSync();
    const container = document.querySelector('.clip')!;
    expect(container.querySelector('.state')!.textContent).toBe('lädt …');
    expect(
      [...container.querySelectorAll('canvas')].map((canvas) => canvas.getAttribute('aria-label')),
    ).toEqual(['Aufgabe 1.5 g), Seite 5', 'Aufgabe 1.5 g), Seite 6']);
    await settle();
    expect(documents.renderClip.mock.calls.map(([, id, rect, , css]) => [id, rect, css])).toEqual([
      ['et', clips[0], 600],
      ['et', clips[1], 600],
    ]);
    expect(container.classList.contains('ok')).toBe(true);
    expect(container.querySelector('.state')).toBeNull();
  });

  it('is never drawn narrower than 480 CSS pixels', async () => {
    width = 300;
    app = mount(PdfClip, { target: document.body, props: { clips, label: 'x' } });
    await settle();
    expect(documents.renderClip.mock.calls.map((call) => call[4])).toEqual([480, 480]);
  });

  it('draws again, once, after a run of width changes and after a new file', async () => {
    app = mount(PdfClip, { target: document.body, props: { clips: [clips[0]], label: 'x' } });
    await settle();
    expect(documents.renderClip).toHaveBeenCalledTimes(1);
    for (const next of [610, 640, 700]) {
      width = next;
      for (const observer of Resizing.all) observer.fire();
      flushSync();
      await vi.advanceTimersByTimeAsync(20);
    }
    await settle();
    expect(documents.renderClip.mock.calls.map((call) => call[4])).toEqual([600, 700]);
    documents.revision.et++;
    flushSync();
    await settle();
    expect(documents.renderClip).toHaveBeenCalledTimes(3);
    expect(document.querySelector('.clip')!.classList.contains('ok')).toBe(true);
  });

  it('says so when a clip cannot be drawn', async () => {
    documents.renderClip.mockRejectedValue(new Error('Invalid PDF structure.'));
    app = mount(PdfClip, { target: document.body, props: { clips, label: 'x' } });
    await settle();
    expect(document.querySelector('.clip .state')!.textContent).toBe(
      'Ausschnitt konnte nicht geladen werden.',
    );
  });
});
