import { flushSync, mount, unmount } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { learningData } from '$lib/stores/learning-data.svelte';
import { NOTE_SAVE_FAILED } from './note-draft.svelte';
import NoteEditor from './NoteEditor.svelte';

const NOTES_KEY = 'zahlenhain:notes:v1';

let app: ReturnType<typeof mount> | undefined;

function render(noteKey: string) {
  const props = $state({ noteKey });
  app = mount(NoteEditor, { target: document.body, props });
  flushSync();
  return props;
}

const field = () => document.querySelector('textarea')!;
const stateText = () => document.querySelector('.state')!.textContent;
const storedNotes = () => JSON.parse(localStorage.getItem(NOTES_KEY) ?? '{}');

function type(text: string) {
  field().value = text;
  field().dispatchEvent(new Event('input', { bubbles: true }));
  flushSync();
}

/** Lets the timers run and the store's promises settle, then updates the view. */
async function pause(ms: number) {
  await vi.advanceTimersByTimeAsync(ms);
  flushSync();
}

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  learningData.notes = {};
});

afterEach(() => {
  if (app) unmount(app);
  app = undefined;
  vi.useRealTimers();
});

describe('NoteEditor', () => {
  it('saves after a pause in typing and then says so', async () => {
    render('topic:span');
    expect(field().getAttribute('aria-label')).toBe('Eigene Notiz');
    expect(field().placeholder).toBe('Was hast du verstanden? In eigenen Worten …');
    expect(document.querySelector('.meta')!.textContent).toContain(
      'Nur in diesem Browser gespeichert · Formeln mit \\( … \\)',
    );
    type('Erzeugnis = alle Linearkombinationen');
    expect(stateText()).toBe('speichert …');
    await pause(700);
    expect(stateText()).toBe('✓ gespeichert');
    expect(learningData.noteOf('topic:span')).toBe('Erzeugnis = alle Linearkombinationen');
    expect(storedNotes()['topic:span'].text).toBe('Erzeugnis = alle Linearkombinationen');
  });

  it('saves what was typed in the last moment when it is closed or the page is hidden', async () => {
    render('topic:span');
    type('beim Schließen');
    unmount(app!);
    app = undefined;
    await pause(0);
    expect(storedNotes()['topic:span'].text).toBe('beim Schließen');

    render('topic:gauss');
    type('beim Verstecken');
    const hidden = vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('hidden');
    document.dispatchEvent(new Event('visibilitychange'));
    await pause(0);
    hidden.mockRestore();
    expect(storedNotes()['topic:gauss'].text).toBe('beim Verstecken');
  });

  it('saves under the old key when the key changes and shows the note of the new one', async () => {
    learningData.notes['card:2.7 Kreuzprodukt#2'] = { text: 'Rechte Hand', updated: '' };
    const props = render('card:2.7 Kreuzprodukt#1');
    type('zyklisch 2-3, 3-1, 1-2');
    props.noteKey = 'card:2.7 Kreuzprodukt#2';
    flushSync();
    expect(field().value).toBe('Rechte Hand');
    await pause(0);
    expect(storedNotes()['card:2.7 Kreuzprodukt#1'].text).toBe('zyklisch 2-3, 3-1, 1-2');
  });

  it('shows the error and keeps the text after a failed save, never "✓ gespeichert"', async () => {
    render('topic:span');
    const full = vi.spyOn(localStorage, 'setItem').mockImplementation(() => {
      throw new DOMException('voll', 'QuotaExceededError');
    });
    type('geht verloren?');
    await pause(700);
    expect(stateText()).toBe('');
    expect(document.querySelector('[role="alert"]')!.textContent).toBe(NOTE_SAVE_FAILED);
    expect(field().value).toBe('geht verloren?');
    full.mockRestore();
    field().dispatchEvent(new Event('blur'));
    await pause(0);
    expect(stateText()).toBe('✓ gespeichert');
    expect(document.querySelector('[role="alert"]')).toBeNull();
  });

  it('shows a note changed elsewhere, and typed text is shown as text', () => {
    render('topic:span');
    learningData.notes['topic:span'] = { text: '<b>fett?</b> \\(x<1\\)', updated: '' };
    flushSync();
    expect(field().value).toBe('<b>fett?</b> \\(x<1\\)');
    expect(document.querySelector('b')).toBeNull();
  });
});
