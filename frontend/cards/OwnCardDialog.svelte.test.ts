import { flushSync, mount, unmount } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { learningData } from '$lib/stores/learning-data.svelte';
import type { OwnCard } from '$lib/stores/records';

vi.mock('$lib/viz/typeset', () => ({ typeset: () => Promise.resolve(), typesetOne: () => {} }));

const { default: OwnCardDialog } = await import('./OwnCardDialog.svelte');

let app: ReturnType<typeof mount> | undefined;
let dialog: { open(card?: OwnCard): void };

function render(defaultTopic = 'span') {
  app = mount(OwnCardDialog, { target: document.body, props: { defaultTopic } });
  dialog = app as unknown as typeof dialog;
  flushSync();
}

const element = () => document.querySelector('dialog')!;
const field = (label: string) =>
  [...document.querySelectorAll('label')]
    .find((l) => l.textContent?.startsWith(label))!
    .querySelector('textarea, select') as HTMLTextAreaElement | HTMLSelectElement;
const submit = () => document.querySelector<HTMLButtonElement>('button[type="submit"]')!;

function type(label: string, text: string) {
  const input = field(label);
  input.value = text;
  input.dispatchEvent(new Event('input', { bubbles: true }));
  flushSync();
}

async function save() {
  submit().click();
  await vi.waitFor(() => expect(submit().disabled).toBe(false));
  flushSync();
}

beforeEach(() => {
  localStorage.clear();
  learningData.ownCards = [];
  learningData.error = '';
  HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) {
    this.open = true;
  };
});

afterEach(() => {
  if (app) unmount(app);
  app = undefined;
});

describe('OwnCardDialog', () => {
  it('prepares a new card with the default topic, and a blank question cannot be saved', () => {
    render('gauss');
    dialog.open();
    flushSync();
    expect(element().open).toBe(true);
    expect(document.querySelector('h2')!.textContent).toBe('Eigene Karte anlegen');
    expect(field('Abschnitt').value).toBe('gauss');
    expect(document.querySelector('.preview .q')!.textContent).toBe('…');
    type('Frage', '   ');
    type('Antwort', 'etwas');
    expect(submit().disabled).toBe(true);
  });

  it('saves trimmed text, closes, and starts empty again for the next card', async () => {
    render();
    dialog.open();
    type('Frage', '  Was ist \\(a<b\\)?\nZweite Zeile  ');
    type('Antwort', '  - eins\n- zwei  ');
    expect(document.querySelector('.preview .q')!.innerHTML).toBe(
      '  Was ist \\(a&lt;b\\)?<br>Zweite Zeile  ',
    );
    await save();
    expect(element().open).toBe(false);
    expect(learningData.ownCards).toMatchObject([
      { topic: 'span', q: 'Was ist \\(a<b\\)?\nZweite Zeile', a: '- eins\n- zwei' },
    ]);
    dialog.open();
    flushSync();
    expect(field('Frage').value).toBe('');
  });

  it('stays open with the input kept and shows the error when the card cannot be stored', async () => {
    render();
    dialog.open();
    type('Frage', 'Frage');
    type('Antwort', 'Antwort');
    const full = vi.spyOn(localStorage, 'setItem').mockImplementation(() => {
      throw new DOMException('voll', 'QuotaExceededError');
    });
    await save();
    full.mockRestore();
    expect(element().open).toBe(true);
    expect(field('Frage').value).toBe('Frage');
    expect(document.querySelector('[role="alert"]')!.textContent).toBe(
      'Karte konnte nicht gespeichert werden.',
    );
  });

  it('edits a card filed under a chapter: no topic chosen, saved under the chapter', async () => {
    render();
    const stored = await learningData.saveOwnCard({ topic: 'kap3', q: 'alt', a: 'a' });
    dialog.open(stored!);
    flushSync();
    expect(document.querySelector('h2')!.textContent).toBe('Karte bearbeiten');
    expect((field('Abschnitt') as HTMLSelectElement).selectedIndex).toBe(-1);
    expect(document.querySelector('.preview .q')!.textContent).toBe('alt');
    type('Frage', 'neu');
    await save();
    expect(learningData.ownCards).toEqual([{ ...stored, q: 'neu' }]);
  });
});
