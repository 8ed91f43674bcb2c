import { flushSync, mount, unmount } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { courseChapters } from '$lib/content/course';
import { typicalMistakes } from '$lib/content/typical-mistakes';
import type { ChapterTexts } from '$lib/viz/chapter-texts';
import CountingWidget from '$lib/viz/testing/CountingWidget.svelte';
import { resetWidgetLifecycle, widgetLifecycle } from '$lib/viz/testing/widget-lifecycle';

const widgets = {
  Interpolation: CountingWidget,
  Abbildung: CountingWidget,
  MatMul: CountingWidget,
};

const { default: ChapterPage } = await import('./ChapterPage.svelte');
const { learningData } = await import('$lib/stores/learning-data.svelte');

let app: ReturnType<typeof mount> | undefined;

/** A chapter's texts as authored; the page inserts whatever typeset texts it is given. */
function textsOf(index: number): ChapterTexts {
  const chapter = courseChapters[index];
  return {
    lead: chapter.lead,
    explain: Object.fromEntries(chapter.topics.map((topic) => [topic.id, topic.explain])),
    mistakes: typicalMistakes,
    glyphs: '',
  };
}

function render(index: number, texts = textsOf(index)) {
  const props = $state({ index, widgets, texts });
  app = mount(ChapterPage, { target: document.body, props });
  flushSync();
  return {
    show(next: number) {
      props.index = next;
      props.texts = textsOf(next);
    },
  };
}

const article = (id: string) => document.getElementById(id)!;
const widgetOf = (id: string) => article(id).querySelector('.widget');
const button = (root: Element, text: string) =>
  [...root.querySelectorAll('button')].find((b) => b.textContent?.includes(text))!;

afterEach(() => {
  learningData.exercises = {};
  learningData.notes = {};
  if (app) unmount(app);
  app = undefined;
  resetWidgetLifecycle();
});

describe('ChapterPage', () => {
  it('shows the typeset texts and glyphs it is given in place of the authored ones', () => {
    const authored = textsOf(0);
    render(0, {
      lead: '<b class="typeset">Leitsatz</b>',
      explain: { ...authored.explain, mengen: '<p class="typeset">Mengen, gesetzt</p>' },
      mistakes: { mengen: ['<span class="typeset">Fehler, gesetzt</span>'] },
      glyphs: '<svg id="zahlenhain-course-glyphs"></svg>',
    });
    expect(document.querySelector('.lead')!.innerHTML).toBe('<b class="typeset">Leitsatz</b>');
    expect(article('mengen').querySelector('.explain > p.typeset')!.textContent).toBe(
      'Mengen, gesetzt',
    );
    expect(article('mengen').querySelector('.pitfalls li')!.textContent).toBe('Fehler, gesetzt');
    expect(article('intervalle').querySelector('.pitfalls')).toBeNull();
    expect(document.querySelector('.viz > svg#zahlenhain-course-glyphs')).not.toBeNull();
  });

  it('holds the first two topics’ texts at once and the others’ from just after the next frame', async () => {
    const topics = courseChapters[6].topics;
    const texts = {
      ...textsOf(6),
      mistakes: Object.fromEntries(topics.map((topic) => [topic.id, [`Fehler zu ${topic.id}`]])),
    };
    const view = render(6, texts);
    const shown = () =>
      topics.map((topic) => {
        const explain = article(topic.id).querySelector('.explain')!;
        return (
          explain.textContent!.includes(`Fehler zu ${topic.id}`) && !!explain.firstElementChild
        );
      });
    expect(shown()).toEqual(topics.map((_, i) => i < 2));
    const afterNextFrame = () =>
      new Promise((done) => requestAnimationFrame(() => setTimeout(() => setTimeout(done))));
    await afterNextFrame();
    flushSync();
    expect(shown()).toEqual(topics.map(() => true));

    // A change of chapter starts again with the first two.
    view.show(7);
    flushSync();
    const next = courseChapters[7].topics;
    const explained = () => next.map((topic) => !!article(topic.id).querySelector('.explain > *'));
    expect(explained()).toEqual(next.map((_, i) => i < 2));
    await afterNextFrame();
    flushSync();
    expect(explained()).toEqual(next.map(() => true));
  });

  it('over the built page puts the other topics’ texts in as soon as it is live', () => {
    // What the built page holds when the scripts take it over.
    const built = document.createElement('section');
    built.id = courseChapters[6].id;
    document.body.append(built);
    render(6);
    built.remove();
    flushSync();
    const topics = courseChapters[6].topics;
    expect(topics.filter((topic) => !article(topic.id).querySelector('.explain > *'))).toEqual([]);
  });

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
    props.show(3);
    flushSync();
    expect(widgetLifecycle().cleanups).toBe(3);
    expect(document.querySelector('section.chapter')!.id).toBe('kap4');
    props.show(2);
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
    props.show(7);
    flushSync();
    expect([...pager().children].map((c) => c.textContent)).toEqual([
      '← Kapitel 7 · Integralrechnung',
    ]);
  });

  it('shows the note dot and the finished fraction as soon as the learning data change', () => {
    render(0);
    const noteButton = () => button(article('mengen'), 'Notiz');
    const fraction = () => button(article('mengen'), 'Übungen').querySelector('.frac')!;
    expect(noteButton().querySelector('.dot')).toBeNull();
    expect(fraction().textContent).toBe('0/2');
    const updated = new Date().toISOString();
    learningData.notes['topic:mengen'] = { text: 'Venn zeichnen', updated };
    learningData.exercises['et:1.1a'] = { status: 'erledigt', updated };
    learningData.exercises['et:1.1b'] = { status: 'erledigt', updated };
    flushSync();
    expect(noteButton().querySelector('.dot')!.getAttribute('aria-label')).toBe('vorhanden');
    expect([fraction().textContent, fraction().classList.contains('all')]).toEqual(['2/2', true]);
    delete learningData.notes['topic:mengen'];
    flushSync();
    expect(noteButton().querySelector('.dot')).toBeNull();
  });

  it('puts book groups under a closed section when the id also has sheet tasks', () => {
    render(1);
    button(article('komplex'), 'Übungen').click();
    button(document.getElementById('kap2')!, 'Übungen').click();
    flushSync();
    const komplex = article('komplex').querySelector('.ex-extra')!;
    expect(komplex.querySelector('h4.ex-h')!.textContent).toBe(
      'Übungsblatt mit Lösungen 8 Aufgaben',
    );
    expect(komplex.querySelector('details.books:not([open]) summary')!.textContent).toBe(
      'Weitere Aufgaben aus Büchern (Literaturliste)',
    );
    button(article('kreuzprodukt'), 'Übungen').click();
    flushSync();
    expect(article('kreuzprodukt').querySelector('h4.ex-h')!.textContent).toBe(
      'Übungsblatt mit Lösungen 1 Aufgabe',
    );
    const chapterPanel = document.querySelector('section.chapter > .ex-extra')!;
    expect(chapterPanel.querySelector('h4.ex-h')!.textContent).toBe(
      'Aufgaben aus Büchern Literaturliste',
    );
    expect(chapterPanel.querySelector('details')).toBeNull();
  });
});
