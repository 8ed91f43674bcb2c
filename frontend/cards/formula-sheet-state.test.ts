import { describe, expect, it } from 'vitest';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import { DEFAULT_TITLE, FORMULA_SHEET_KEY } from './formula-sheet-settings';
import { FormulaSheetState } from './formula-sheet-state.svelte';

function sheet(stored?: string) {
  const storage = new MemoryStorage(stored === undefined ? {} : { [FORMULA_SHEET_KEY]: stored });
  const state = new FormulaSheetState(() => storage);
  const saved = () => JSON.parse(storage.getItem(FORMULA_SHEET_KEY) ?? 'null');
  return { state, saved };
}

describe('FormulaSheetState', () => {
  it('shows all 63 topics on a first visit and stores nothing before the read', () => {
    const { state, saved } = sheet();
    state.store();
    expect(saved()).toBeNull();
    state.load();
    expect(state.count).toBe(63);
    expect(state.settings.title).toBe(DEFAULT_TITLE);
    state.store();
    expect(saved()).toMatchObject({ off: {}, cols: 2, size: 'm' });
  });

  it('replaces an unreadable value by the defaults once loaded, and keeps a good one', () => {
    const broken = sheet('{"off":null,"cols":"zwei"}');
    broken.state.load();
    broken.state.store();
    expect(broken.saved()).toMatchObject({ off: {}, cols: 2 });

    const good = sheet('{"off":{"mengen":true},"cols":1,"size":"s","title":"Spick"}');
    good.state.load();
    expect(good.state.count).toBe(62);
    expect(good.state.isOn('mengen')).toBe(false);
    expect(good.state.settings.cols).toBe(1);
  });

  it('"Nichts" stores every topic with true; a chapter switched on again stores false', () => {
    const { state, saved } = sheet();
    state.load();
    state.setAll(false);
    state.store();
    expect(state.count).toBe(0);
    expect(Object.values(saved().off)).toEqual(Array(63).fill(true));
    const kap3 = state.catalogue[2];
    state.setChapter(kap3, true);
    state.store();
    expect(state.choiceOf(kap3)).toBe('all');
    expect(state.groups.map((g) => g.chapter.id)).toEqual(['kap3']);
    for (const { topic } of kap3.topics) expect(saved().off[topic.id]).toBe(false);
    state.setTopic(kap3.topics[0].topic.id, false);
    expect(state.choiceOf(kap3)).toBe('some');
  });
});
