import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { NOTE_DELAY_MS, NoteDraft, type NoteStore } from './note-draft.svelte';

/** Notes in memory; `answers` decides each save's outcome, `hold` keeps saves waiting. */
function notes(initial: Record<string, string> = {}) {
  const stored = { ...initial };
  const saves: [string, string][] = [];
  let fail = false;
  let hold: Promise<void> | null = null;
  const store: NoteStore = {
    async save(key, text) {
      saves.push([key, text]);
      if (hold) await hold;
      if (fail) return false;
      stored[key] = text;
      return true;
    },
    stored: (key) => stored[key] ?? '',
  };
  return {
    store,
    stored,
    saves,
    failing: (value: boolean) => (fail = value),
    holding: (promise: Promise<void> | null) => (hold = promise),
  };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('NoteDraft', () => {
  it('saves once after a pause of 700 ms and shows "gespeichert" until the next input', async () => {
    const { store, saves } = notes();
    const draft = new NoteDraft('topic:span', store);
    draft.input('x');
    await vi.advanceTimersByTimeAsync(NOTE_DELAY_MS - 1);
    expect(saves).toEqual([]);
    expect(draft.state).toBe('tippt');
    await vi.advanceTimersByTimeAsync(1);
    expect(saves).toEqual([['topic:span', 'x']]);
    expect(draft.state).toBe('gespeichert');
    draft.input('xy');
    expect(draft.state).toBe('tippt');
  });

  it('restarts the pause with every input, so a burst of typing saves once', async () => {
    const { store, saves } = notes();
    const draft = new NoteDraft('topic:span', store);
    for (const text of ['M', 'Me', 'Men', 'Meng', 'Menge']) {
      draft.input(text);
      await vi.advanceTimersByTimeAsync(NOTE_DELAY_MS / 2);
    }
    await vi.advanceTimersByTimeAsync(NOTE_DELAY_MS);
    expect(saves).toEqual([['topic:span', 'Menge']]);
  });

  it('saves at once when the field loses the focus, and not again when the pause ends', async () => {
    const { store, saves } = notes();
    const draft = new NoteDraft('topic:span', store);
    draft.input('sofort');
    await draft.flush();
    await draft.flush();
    await vi.advanceTimersByTimeAsync(NOTE_DELAY_MS * 2);
    expect(saves).toEqual([['topic:span', 'sofort']]);
  });

  it('leaving the field without typing saves nothing, also not an empty note', async () => {
    const { store, saves } = notes({ 'topic:span': 'alt' });
    const draft = new NoteDraft('topic:span', store);
    expect(draft.text).toBe('alt');
    await draft.flush();
    expect(saves).toEqual([]);
    draft.input('');
    await vi.advanceTimersByTimeAsync(NOTE_DELAY_MS);
    expect(saves).toEqual([['topic:span', '']]);
  });

  it('never shows "gespeichert" after a failed save; keeps the text and saves it on the next chance', async () => {
    const note = notes({ 'topic:span': 'alt' });
    const draft = new NoteDraft('topic:span', note.store);
    note.failing(true);
    draft.input('neu');
    await vi.advanceTimersByTimeAsync(NOTE_DELAY_MS);
    expect(draft.state).toBe('fehler');
    draft.sync('alt');
    expect(draft.text).toBe('neu');
    note.failing(false);
    await draft.flush();
    expect(draft.state).toBe('gespeichert');
    expect(note.stored['topic:span']).toBe('neu');
  });

  it('stays "tippt" when typing went on during a save, and the pause saves the newer text', async () => {
    const note = notes();
    const draft = new NoteDraft('topic:span', note.store);
    let release!: () => void;
    note.holding(new Promise((resolve) => (release = resolve)));
    draft.input('a');
    const first = draft.flush();
    draft.input('ab');
    note.holding(null);
    release();
    await first;
    expect(draft.state).toBe('tippt');
    await vi.advanceTimersByTimeAsync(NOTE_DELAY_MS);
    expect(note.saves).toEqual([
      ['topic:span', 'a'],
      ['topic:span', 'ab'],
    ]);
    expect(draft.state).toBe('gespeichert');
  });

  it('saves what was typed under the old key when the key changes, then shows the new note', async () => {
    const note = notes({ 'card:2.7 Kreuzprodukt#2': 'Rechte Hand' });
    const draft = new NoteDraft('card:2.7 Kreuzprodukt#1', note.store);
    draft.input('zyklisch');
    draft.setKey('card:2.7 Kreuzprodukt#2');
    expect(draft.text).toBe('Rechte Hand');
    expect(draft.state).toBe('');
    await vi.advanceTimersByTimeAsync(NOTE_DELAY_MS);
    expect(note.saves).toEqual([['card:2.7 Kreuzprodukt#1', 'zyklisch']]);
    expect(draft.state).toBe('');
  });

  it('takes a note changed elsewhere, unless the student is typing', () => {
    const { store } = notes();
    const draft = new NoteDraft('topic:span', store);
    draft.sync('aus dem Profil');
    expect(draft.text).toBe('aus dem Profil');
    draft.input('meins');
    draft.sync('aus dem Profil');
    expect(draft.text).toBe('meins');
  });
});
