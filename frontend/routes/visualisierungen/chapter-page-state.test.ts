import { describe, expect, it } from 'vitest';
import { ChapterPageState } from './chapter-page-state.svelte';

describe('ChapterPageState', () => {
  it('toggles a panel closed on the second click and switches kinds in one', () => {
    const state = new ChapterPageState();
    state.toggle('gauss', 'note');
    expect(state.panels.gauss).toBe('note');
    state.toggle('gauss', 'ex');
    expect(state.panels.gauss).toBe('ex');
    state.toggle('gauss', 'ex');
    expect(state.panels.gauss).toBeNull();
  });

  it('keeps the panels of different ids apart', () => {
    const state = new ChapterPageState();
    state.toggle('gauss', 'ex');
    state.toggle('kap3', 'note');
    expect(state.panels).toEqual({ gauss: 'ex', kap3: 'note' });
  });

  it('counts resets per topic', () => {
    const state = new ChapterPageState();
    state.reset('gauss');
    state.reset('gauss');
    state.reset('matmul');
    expect(state.resets).toEqual({ gauss: 2, matmul: 1 });
  });
});
