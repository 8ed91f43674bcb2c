import { flushSync, mount, unmount } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import CountingWidget from './testing/CountingWidget.svelte';
import { resetWidgetLifecycle, widgetLifecycle } from './testing/widget-lifecycle';

vi.mock('$lib/viz/widget-registry', () => ({
  widgetRegistry: {
    Interpolation: CountingWidget,
    Abbildung: CountingWidget,
    MatMul: CountingWidget,
  },
}));
vi.mock('$lib/viz/typeset', () => ({ typeset: () => Promise.resolve(), typesetOne: () => {} }));

const { default: ChapterPage } = await import('./ChapterPage.svelte');

let app: ReturnType<typeof mount> | undefined;

function render(index: number) {
  const props = $state({ index });
  app = mount(ChapterPage, { target: document.body, props });
  flushSync();
  return props;
}

const article = (id: string) => document.getElementById(id)!;
const widgetOf = (id: string) => article(id).querySelector('.widget');
const button = (root: Element, text: string) =>
  [...root.querySelectorAll('button')].find((b) => b.textContent?.includes(text))!;

afterEach(() => {
  if (app) unmount(app);
  app = undefined;
  resetWidgetLifecycle();
});

describe('ChapterPage', () => {
  it('mounts one widget per registered topic and none without an entry', () => {
    render(2);
    expect(widgetLifecycle().mounts).toBe(3);
    expect(widgetOf('gauss')).toBeNull();
    expect(article('gauss').querySelector('.topic-body')!.classList.contains('solo')).toBe(true);
    expect(article('gauss').querySelector('.reset-btn')).toBeNull();
  });

  it('remounts exactly the widget whose reset button is clicked', () => {
    render(2);
    const before = { interpolation: widgetOf('interpolation'), matmul: widgetOf('matmul') };
    button(article('abbildung'), 'Zurücksetzen').click();
    flushSync();
    expect(widgetLifecycle()).toEqual({ mounts: 4, cleanups: 1 });
    expect(widgetOf('interpolation')).toBe(before.interpolation);
    expect(widgetOf('matmul')).toBe(before.matmul);
  });

  it('keeps panels per id across a change of chapter and rebuilds the widgets', () => {
    const props = render(2);
    button(article('matmul'), 'Notiz').click();
    button(article('gauss'), 'Übungen').click();
    flushSync();
    props.index = 3;
    flushSync();
    expect(widgetLifecycle().cleanups).toBe(3);
    expect(document.querySelector('section.chapter')!.id).toBe('kap4');
    props.index = 2;
    flushSync();
    expect(button(article('matmul'), 'Notiz').getAttribute('aria-expanded')).toBe('true');
    expect(button(article('gauss'), 'Übungen').getAttribute('aria-expanded')).toBe('true');
    expect(button(article('matmul'), 'Übungen').getAttribute('aria-expanded')).toBe('false');
  });

  it('shows a pager with an empty start on the first chapter and no end on the last', () => {
    const props = render(0);
    const pager = () => document.querySelector('footer.pager')!;
    expect(pager().firstElementChild!.tagName).toBe('SPAN');
    expect(pager().lastElementChild!.textContent).toBe('Kapitel 2 · Vektoralgebra →');
    props.index = 7;
    flushSync();
    expect([...pager().children].map((c) => c.textContent)).toEqual([
      '← Kapitel 7 · Integralrechnung',
    ]);
  });
});
